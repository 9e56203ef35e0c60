import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: box

    implicitWidth: 260
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus

    indicator: Slab {
        y: (box.height - height) / 2
        width: 40
        height: 42
        radius: 10
        depth: 3
        tone: !box.enabled ? Theme.disabled : box.checked ? Theme.leaf : Theme.white
        sunk: box.down
        focused: box.visualFocus

        Picture { anchors.centerIn: parent; size: 26; picture: "Images/icons/check"; visible: box.checked }
    }
    contentItem: Label { objectName: "Text"; leftPadding: 52; text: box.text; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignLeft }
}

import QtQuick
import QtQuick.Templates as T

// One line of input: `text`, `placeholderText`, and `accepted` on Enter.
T.TextField {
    id: field

    implicitWidth: 320
    implicitHeight: Theme.touch
    leftPadding: 16
    rightPadding: 16
    maximumLength: 500
    selectByMouse: true
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.bodyFamily; pixelSize: Theme.body }
    color: Theme.ink
    selectionColor: Theme.sky
    selectedTextColor: Theme.white

    background: Rectangle {
        radius: 14
        color: field.enabled ? Theme.white : Theme.disabled
        border { color: field.activeFocus ? Theme.sky : Theme.ink; width: field.activeFocus ? 4 : Theme.outline }

        Label {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.text === "" && field.preeditText === ""
            text: field.placeholderText
            color: Theme.slate
        }
    }
}

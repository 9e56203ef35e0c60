import QtQuick
import QtQuick.Templates as T

// An on/off switch: `checked`, and `toggled` when the player flips it by a tap or a drag.
T.Switch {
    id: toggle

    property string leftTextTranslate: "ON"
    property string rightTextTranslate: "OFF"
    property bool uppercaseLabels: true
    property real snapTime: 0.12
    property real travel: position

    implicitWidth: 104
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus

    Behavior on travel {
        enabled: !toggle.down
        NumberAnimation { duration: toggle.snapTime * 1000 }
    }

    component Caption: TranslateText {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width - 54
        height: 30
        size: Theme.small
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
    }

    indicator: Rectangle {
        y: (toggle.height - height) / 2
        width: toggle.width
        height: 40
        radius: 20
        color: toggle.enabled ? Qt.tint(Theme.white, Qt.alpha(Theme.leaf, toggle.travel)) : Theme.disabled
        border { color: toggle.enabled ? Theme.ink : Theme.slate; width: Theme.outline }

        Caption { x: 10; keyText: toggle.leftTextTranslate; makeUppercase: toggle.uppercaseLabels; color: Theme.white; opacity: toggle.travel }
        Caption { x: 44; keyText: toggle.rightTextTranslate; makeUppercase: toggle.uppercaseLabels; color: Theme.inkSoft; opacity: 1 - toggle.travel }
        Slab {
            x: toggle.travel * (parent.width - width)
            y: -3
            width: 42
            height: 46
            radius: 21
            depth: 4
            tone: toggle.enabled ? Theme.sun : Theme.disabled
            sunk: toggle.down
            focused: toggle.visualFocus
        }
    }
}

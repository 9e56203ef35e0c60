import QtQuick

// A button's label: it shrinks while a finger presses it (not while a tab or filter merely stays down), and turns
// grey while the button is unusable.
Label {
    required property var btn
    property real textScaleRatio: 0.88
    property color defaultColor: Theme.textOn(btn.tone)

    display: true
    scale: btn.pressed ? textScaleRatio : 1
    color: btn.enabled ? defaultColor : Qt.rgba(0.5, 0.5, 0.5, 1)
    style: btn.enabled && defaultColor === Theme.white ? Text.Raised : Text.Normal
    styleColor: Qt.darker(btn.tone, 1.9)
    horizontalAlignment: Text.AlignHCenter
}

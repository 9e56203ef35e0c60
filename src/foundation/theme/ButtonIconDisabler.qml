import QtQuick

// A button's icon: it shrinks while pressed and fades while the button is unusable.
Picture {
    required property var holderButton
    property real imageScaleRatio: 0.88

    scale: holderButton.down ? imageScaleRatio : 1
    opacity: holderButton.enabled ? 1 : 0.3
}

import QtQuick

// The floating money amount over a seat panel (FadeMono).
// From 0 to 1 it slides out of its seat, from 1 to 2 it swells and fades.
Pill {
    property bool isLoss
    property real progress: 0

    anchors.verticalCenter: parent.verticalCenter
    x: 60 - (width + 56 + parent.balloonRoom) * Math.min(1, progress)
    size: Theme.large
    color: isLoss ? Theme.coral : Theme.leaf
    opacity: 1 - Math.abs(1 - progress)
    scale: 1 + 0.6 * Math.max(0, progress - 1)
}

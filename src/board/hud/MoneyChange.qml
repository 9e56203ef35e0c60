import QtQuick

// The floating money amount over a seat panel (FadeMono).
// From 0 to 1 it slides out of its seat, from 1 to 2 it swells and fades.
Pill {
    property bool isLoss
    property real progress: 0

    // Out past what its seat says, where that leaves the panels in the board's middle clear; else it rests on its
    // own seat. Out there it swells toward its seat, on the seat away from the window's edge.
    readonly property real outside: 4 - width - parent.balloonRoom
    readonly property real limit: 8 - parent.parent.room
    readonly property bool onSeat: parent.balloonRoom > 0 && outside < limit
    readonly property real rest: onSeat ? Math.min(12, parent.width - width) : Math.max(outside, limit)

    anchors.verticalCenter: parent.verticalCenter
    x: 60 + (rest - 60) * Math.min(1, progress)
    size: Theme.large
    color: isLoss ? Theme.coral : Theme.leaf
    opacity: 1 - Math.abs(1 - progress)
    scale: 1 + 0.6 * Math.max(0, progress - 1)
    transformOrigin: onSeat ? Item.Right : Item.Left
}

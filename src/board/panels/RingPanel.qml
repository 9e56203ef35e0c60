import QtQuick

// A panel in the middle of the board, hidden at first, that leaves the places and the buttons around it in reach.
Panel {
    id: panel

    anchors { centerIn: parent; verticalCenterOffset: 12 }
    width: 480
    height: 350
    padding: 18
    visible: false

    onVisibleChanged: if (visible) popIn.restart()

    NumberAnimation { id: popIn; target: panel; property: "scale"; from: 0.85; to: 1; duration: 160; easing.type: Easing.OutBack }
}

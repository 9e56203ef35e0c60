import QtQuick

Rectangle {
    // From 0 to 1.
    property real fillAmount: 0
    property color tone: Theme.leaf

    implicitWidth: 200
    implicitHeight: 18
    radius: height / 2
    color: Theme.white
    border { color: Theme.ink; width: 2 }

    Rectangle {
        x: 2
        y: 2
        width: Math.max(0, Math.min(1, parent.fillAmount)) * (parent.width - 4)
        height: parent.height - 4
        radius: height / 2
        color: parent.tone
    }
}

import QtQuick

// How far the player has come in all.
Item {
    id: totals

    property int completed
    property int total: 1
    property int xp

    objectName: "Totals"
    width: parent.width
    height: 32

    Label {
        id: count
        objectName: "TotalProgressText"
        height: parent.height
        display: true
        text: qsTr("completed") + " " + totals.completed + "/" + totals.total
    }
    ProgressBar {
        anchors { left: count.right; right: points.left; margins: 18; verticalCenter: parent.verticalCenter }
        fillAmount: totals.completed / totals.total
    }
    Label {
        id: points
        objectName: "XPTotalProgressText"
        anchors.right: parent.right
        height: parent.height
        display: true
        color: Theme.plum
        text: qsTr("XP") + " " + totals.xp
    }
}

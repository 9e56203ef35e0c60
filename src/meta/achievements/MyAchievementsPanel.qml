import QtQuick

ModalPanel {
    objectName: "MyAchievementsPanel"
    title: qsTr("my_achievements")
    panel { width: 1120; height: 636 }

    AchievementTotals { id: totals }
    ScrollList {
        anchors { fill: parent; topMargin: totals.height + Theme.gap; bottomMargin: note.height + 8; rightMargin: -12 }
        holderName: "Holder"
        columns: 2
    }
    Label {
        id: note
        objectName: "SoloText"
        anchors { bottom: parent.bottom; bottomMargin: -6 }
        width: parent.width
        size: Theme.small
        color: Theme.inkSoft
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("all_solo_require_hard_robot")
    }
}

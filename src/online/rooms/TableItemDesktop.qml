import QtQuick

// One room of the list.
Well {
    id: row

    property bool striped
    property bool isMine

    width: parent.cellWidth
    height: 92
    color: striped ? Theme.sand : Theme.white

    RoomBoard { x: 10; y: 10; size: 72 }
    Label { objectName: "GameNameText"; x: 98; y: 10; width: 220; height: 40; display: true; size: Theme.body + 2 }
    Label { objectName: "BoardNum"; x: 98; y: 50; width: 220; height: 28; size: Theme.small; color: Theme.inkSoft }
    Row {
        x: 326
        anchors.verticalCenter: parent.verticalCenter
        spacing: 6

        Pill { objectName: "PlayersText"; width: 108; color: Theme.sky; picture: "Images/icons/users" }
        Pill { objectName: "MoneyText"; width: 122; picture: "Images/places/cash" }
        Pill { objectName: "ClockImage"; width: 116; color: Theme.slate; picture: "Images/icons/clock" }
    }
    RuleMarks { x: 698; width: join.x - x - 6; anchors.verticalCenter: parent.verticalCenter }
    Button {
        id: join
        objectName: "JoinButton"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        width: 140
        textSize: Theme.body
        tone: row.isMine ? Theme.tangerine : Theme.leaf
        text: row.isMine ? qsTr("REJOIN") : qsTr("JOIN")
    }
}

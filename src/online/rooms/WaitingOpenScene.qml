import QtQuick

GameScreen {
    id: screen

    // 0 until the server has described the room.
    property int numSeats: 0

    title: qsTr("Waiting players").toUpperCase()

    content: Item {
        anchors { centerIn: parent; verticalCenterOffset: 44 }
        width: 1160
        height: 604

        Panel {
            width: 540
            height: 496
            padding: 20

            Item {
                objectName: "Room"
                anchors.fill: parent
                visible: screen.numSeats > 0

                RoomBoard { size: 140 }
                Label { objectName: "GameNameText"; x: 160; width: 340; height: 48; display: true; size: Theme.large }
                Label { objectName: "BoardNum"; x: 160; y: 48; width: 340; height: 32; color: Theme.inkSoft }
                Pill { objectName: "MoneyText"; x: 160; y: 92; width: 216; color: Theme.leaf }
                Pill { objectName: "ClockImage"; x: 384; y: 92; width: 116; color: Theme.slate; picture: "Images/icons/clock" }
                Well {
                    anchors { fill: parent; topMargin: 164 }

                    RuleMarks { id: marks; x: 14; width: parent.width - 28; anchors.verticalCenter: parent.verticalCenter; captioned: true; spacing: 10 }
                    Label { anchors { fill: parent; margins: 20 } visible: marks.visibleChildren.length === 0; horizontalAlignment: Text.AlignHCenter; color: Theme.inkSoft; text: qsTr("Standard rules") }
                }
            }
        }
        Panel {
            anchors.right: parent.right
            width: 604
            height: 496
            padding: 16

            Column {
                width: parent.width
                spacing: 5

                Repeater { model: 8; WaitingSeat { required property int index; number: index + 1; height: Math.min(84, 469 / Math.max(1, screen.numSeats) - 5) } }
            }
            Spinner { objectName: "Loading"; anchors.centerIn: parent }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            Button { objectName: "ExitButton"; width: 220; height: 80; tone: Theme.coral; glyph: "exit"; textSize: Theme.body; text: qsTr("EXIT") }
            Button { objectName: "InviteFriendsButton"; width: 308; height: 80; tone: Theme.plum; glyph: "share"; textSize: Theme.body; text: qsTr("INVITE FRIENDS") }
        }
        Row {
            anchors { right: parent.right; bottom: parent.bottom }
            spacing: Theme.gap

            Button { objectName: "AddRobotButton"; width: 272; height: 80; visible: false; tone: Theme.tangerine; glyph: "robot"; textSize: Theme.body; text: qsTr("ADD ROBOT") }
            StartButton { objectName: "TeamStartButton"; height: 80; enabled: false }
            Pill { objectName: "TeamGameInfo"; width: 604; height: 80; visible: false; color: Theme.sun; wrapMode: Text.WordWrap; text: qsTr("The room creator is choosing the teams") }
        }
    }
}

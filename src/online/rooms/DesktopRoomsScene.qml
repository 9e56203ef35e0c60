import QtQuick

GameScreen {
    id: screen

    component Filter: Button {
        width: 64
        height: Theme.touch
        iconSize: 38
        checkable: true
        down: pressed || checked
        tone: checked ? Theme.sun : Theme.white
    }

    title: qsTr("Game rooms").toUpperCase()

    content: [
        Row {
            anchors { right: parent.right; top: parent.top; rightMargin: Theme.margin; topMargin: 16 }
            spacing: Theme.gap

            RoundButton { objectName: "RefreshButton"; size: 60; glyph: "refresh" }
            Button { objectName: "MainNewRoomButton"; width: 230; tone: Theme.leaf; glyph: "plus"; textSize: Theme.body; text: qsTr("NEW ROOM") }
        },
        Panel {
            anchors { top: parent.top; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: screen.contentTop; bottomMargin: 26 }
            width: 1168
            padding: 16

            Row {
                spacing: 6

                ComboBox { objectName: "BoardsComboBox"; width: 210 }
                ComboBox { objectName: "PlayersComboBox"; width: 176 }
                ComboBox { objectName: "PasswordComboBox"; width: 226; options: [qsTr("All rooms"), qsTr("No password"), qsTr("With password")] }
                Filter { objectName: "PreboughtSwitch"; picture: "Images/places/land" }
                Filter { objectName: "SpecialSwitch"; picture: "Images/rollBtnSD" }
                Filter { objectName: "AuctionSwitch"; picture: "Images/places/auction" }
                Filter { objectName: "StrategySwitch"; picture: "Images/places/chance" }
                Filter { objectName: "FastSwitch"; picture: "Images/places/lightning" }
                Button { objectName: "ResetButton"; width: 156; height: Theme.touch; visible: false; tone: Theme.coral; textSize: Theme.small + 2; text: qsTr("Reset") }
            }
            Item {
                anchors { fill: parent; topMargin: 70 }

                ScrollList { objectName: "VListHolderCanvas"; anchors { fill: parent; rightMargin: -8 } holderName: "TablesCanvas"; spacing: 6 }
                Column {
                    objectName: "NoRoomsCanvas"
                    anchors.centerIn: parent
                    visible: false
                    spacing: 22

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 150; picture: "Images/ui/mode_online" }
                    Paragraph { width: 620; size: Theme.large - 2; horizontalAlignment: Text.AlignHCenter; text: qsTr("There are no free rooms at the moment. Please create your own room") }
                    Button { objectName: "NewRoomButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 300; height: 76; tone: Theme.leaf; glyph: "plus"; text: qsTr("NEW ROOM") }
                }
                Rectangle {
                    objectName: "WaitingCanvas"
                    anchors.fill: parent
                    color: Qt.alpha(Theme.cream, 0.85)

                    MouseArea { anchors.fill: parent }
                    Spinner { anchors.centerIn: parent }
                }
            }
        }
    ]
}

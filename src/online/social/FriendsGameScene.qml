import QtQuick

GameScreen {
    id: screen

    property int selectedTab: 0
    // Of the list of friends: "loading", "shown" or "failed".
    property string phase: "loading"

    // What stands in for the rows of a list.
    component ListState: Item {
        property bool isEmpty

        anchors.fill: parent

        Spinner { objectName: "PlayersSpinner"; anchors.centerIn: parent; visible: screen.phase === "loading" }
        EmptyListNote {
            objectName: "NoFriends"
            anchors.centerIn: parent
            visible: screen.phase !== "loading" && parent.isEmpty
            picture: screen.phase === "failed" ? "Images/places/internet" : "Images/ui/mode_online"
            text: screen.phase === "failed" ? qsTr("Friends load problem. Please try again") : qsTr("No friends yet. Tap a player's picture in an online game to add a friend")
        }
    }

    title: qsTr("Play with friends")

    Item {
        anchors { centerIn: parent; verticalCenterOffset: 44 }
        width: 1160
        height: 608

        Row {
            spacing: 8

            Tab { objectName: "InviteTab2Text"; width: 266; glyph: "dice"; text: qsTr("New game"); current: screen.selectedTab === 0; onClicked: screen.selectedTab = 0 }
            Tab {
                objectName: "PlayersTab2Text"
                width: 266
                glyph: "users"
                text: qsTr("My friends")
                current: screen.selectedTab === 1
                onClicked: screen.selectedTab = 1

                Pill { objectName: "NewFriendsImage"; x: parent.width - width / 2 - 10; y: -20; height: 34; size: 16; visible: false; color: Theme.coral; text: qsTr("NEW") }
            }
        }
        Item {
            objectName: "PlayersCanvas"
            anchors { fill: parent; topMargin: 66 }
            visible: screen.selectedTab === 0

            Panel {
                width: 540
                height: 436
                padding: 20

                Label { width: parent.width; height: 30; size: Theme.small; font.weight: Font.Bold; color: Theme.inkSoft; visible: players.contentHeight > 0; text: qsTr("Choose up to three friends who are online") }
                ScrollList { id: players; holderName: "ScrollHolderImagePlayers"; anchors { fill: parent; topMargin: 38; rightMargin: -8 } spacing: 6 }
                ListState { isEmpty: players.holderItem.children.length === 0 }
            }
            Panel {
                anchors.right: parent.right
                width: 604
                height: 436
                padding: 20

                RulesForm { anchors.verticalCenter: parent.verticalCenter; moneyStep: 100 }
            }
            Row {
                anchors { right: parent.right; bottom: parent.bottom }
                spacing: 16

                Button { objectName: "WatchButton"; width: 250; height: 84; visible: false; tone: Theme.plum; glyph: "eye"; text: qsTr("Watch") }
                StartButton {
                    height: 84
                    glyph: enabled ? "play" : "clock"
                    textSize: enabled ? Theme.title : Theme.body
                    text: enabled ? qsTr("START") : qsTr("Waiting for friends")
                }
            }
        }
        Panel {
            objectName: "FriendsCanvas"
            y: 66
            width: parent.width
            height: 436
            padding: 20
            visible: screen.selectedTab === 1

            ScrollList { id: everybody; holderName: "ScrollHolderImageInvite"; anchors { fill: parent; rightMargin: -8 } columns: 2 }
            ListState { isEmpty: everybody.holderItem.children.length === 0 }
        }
        Row {
            anchors { bottom: parent.bottom; bottomMargin: 8 }
            spacing: 8

            Button { objectName: "RefreshButton"; width: 266; height: 68; glyph: "refresh"; text: qsTr("Refresh") }
            Button { objectName: "ShareButton"; width: 266; height: 68; tone: Theme.tangerine; glyph: "share"; text: qsTr("Invite") }
        }
    }
    SharePanel {}
    Overlay { objectName: "LoadingImage"; Spinner { anchors.centerIn: parent } }
}

import QtQuick

GameScreen {
    id: screen

    property string lobbyState
    property int numTournaments

    component WayButton: Button { width: 440; height: 88; radius: 24; textSize: Theme.title - 4; font.capitalization: Font.AllUppercase }
    component StatePanel: Panel {
        property alias text: words.text

        anchors.centerIn: ways
        width: 440
        height: 220

        Label { id: words; width: parent.width; height: 100; display: true; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter }
    }

    title: qsTr("PLAY ONLINE")

    Row {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 16
        spacing: Theme.gap

        RoundButton { objectName: "DiscordButton"; size: 64; tone: Theme.plum; glyph: "chat" }
        RoundButton { objectName: "ExitButton"; size: 64; tone: Theme.coral; glyph: "exit" }
    }
    Item {
        anchors { centerIn: parent; verticalCenterOffset: 48 }
        width: 1120
        height: 596

        Row {
            spacing: Theme.gap

            Button {
                objectName: "ProfileButton"
                width: 380
                height: 92
                radius: 24
                tone: Theme.white

                Avatar { x: 12; y: 10; size: 66 }
                Label { objectName: "NicknameText"; x: 92; y: 10; width: 276; height: 66; display: true; size: Theme.large }
            }
            Button { objectName: "CoinsButton"; width: 208; height: 92; radius: 24; tone: Theme.white; picture: "Images/places/coin" }
        }
        Picture { x: 140; y: 140; size: 320; visible: !tables.visible; picture: "Images/ui/guide" }
        Panel {
            id: tables
            objectName: "TournamentTables"
            y: 134
            width: 600
            height: 346
            padding: 14
            visible: false
            title: qsTr("Tournament tables")

            ScrollList { objectName: "VListHolderCanvas"; anchors { fill: parent; bottomMargin: 72 } holderName: "TablesCanvas" }
            Label { objectName: "HangingTextValue"; y: parent.height - 70; x: 34; width: parent.width - x; height: 28; size: Theme.small
                Picture { x: -32; size: 26; visible: parent.text !== ""; picture: "Images/busy" }
            }
            Label { objectName: "PersonalMessage"; y: parent.height - 42; width: parent.width; height: 46; size: Theme.small - 1; font.weight: Font.Bold; wrapMode: Text.WordWrap }
        }
        Column {
            id: ways
            objectName: "ButtonsCanvas"
            anchors.right: parent.right
            y: 30
            spacing: 18
            visible: screen.lobbyState === "logged"

            WayButton { objectName: "StartButton"; height: 112; tone: Theme.leaf; glyph: "play"; text: qsTr("Quick game") }
            WayButton { objectName: "ShowRoomsButton"; glyph: "search"; text: qsTr("Show rooms") }
            WayButton { objectName: "CreateRoomButton"; tone: Theme.tangerine; glyph: "plus"; text: qsTr("Create room") }
            WayButton { objectName: "FriendsGameButton"; tone: Theme.plum; glyph: "users"; text: qsTr("Friends game") }
        }
        StatePanel { objectName: "ConnectCanvas"; visible: screen.lobbyState === "init"; text: qsTr("Connecting..."); Spinner { x: 150; y: 116 } }
        StatePanel { objectName: "SetupCanvas"; visible: screen.lobbyState === "setup" }
        StatePanel { objectName: "ReconnectCanvas"; visible: screen.lobbyState === "reconnect"; text: qsTr("The game server cannot be reached. Trying again..."); Spinner { x: 150; y: 116 } }
        StatePanel {
            objectName: "StartGameCanvas"
            height: 280
            visible: screen.lobbyState === "start"
            text: qsTr("Seeking opponent..").toUpperCase()

            ProgressBar { objectName: "ProgressSlider"; y: 108; width: parent.width; height: 26 }
            Button { objectName: "CancelButton"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } tone: Theme.coral; text: qsTr("Cancel") }
        }
        ShopBar { anchors { bottom: parent.bottom; bottomMargin: 8 } }
        Row {
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
            spacing: Theme.gap

            Button { objectName: "RanksImage"; width: 240; height: 92; radius: 24; tone: Theme.teal; glyph: "crown"; iconSize: 40; textSize: Theme.body - 1; text: qsTr("Rankings") }
            Button {
                objectName: "TournamentsImage"
                width: 260
                height: 92
                radius: 24
                tone: Theme.teal
                glyph: "trophy"
                iconSize: 40
                textSize: Theme.body - 1
                text: qsTr("Tournaments")

                Pill { objectName: "New"; x: parent.width - width + 10; y: -18; height: 40; color: Theme.coral; visible: screen.numTournaments > 0; text: screen.numTournaments }
            }
        }
    }
    Spinner { objectName: "LoadingImage"; anchors.centerIn: parent; visible: false }
    Label { objectName: "VersionText"; x: 100; y: 32; width: 200; height: 32; size: Theme.small }
    CoinsPanel {}
    RanksPanel {}
    TournamentsPanel {}
}

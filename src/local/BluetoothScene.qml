import QtQuick

SetupScreen {
    id: lobby

    // "host" or "guest", once the player has chosen.
    property string role
    property bool hostFound
    property bool joined

    rules { moneyStep: 100; enabled: role === "host"; opacity: role === "host" ? 1 : 0.45 }
    buttons: [
        ResumeButton { visible: lobby.role === "host" },
        StartButton { visible: lobby.role === "host" },
        StartButton { objectName: "JoinButton"; visible: lobby.role === "guest"; enabled: lobby.hostFound; glyph: "user_add"; text: qsTr("JOIN GAME") }
    ]

    NameRow {}
    SliderRow { objectName: "RobotsSlider"; visible: lobby.role === "host"; caption: qsTr("Robots"); from: 0; to: 2; tone: Theme.tangerine }
    Well {
        objectName: "PlayersPanel"
        width: parent.width
        height: 262
        visible: lobby.role === "host"

        Label { x: 16; y: 6; width: parent.width - 32; height: 40; display: true; text: qsTr("Players") }
        // More may join than a table seats; the start tells them so.
        ScrollList { id: guests; holderName: "ScrollHolderImagePlayers"; x: 12; y: 50; width: parent.width - 8; height: parent.height - 56; spacing: 4 }
        Paragraph {
            anchors.centerIn: parent
            width: parent.width - 60
            visible: guests.holderItem.children.length === 0
            horizontalAlignment: Text.AlignHCenter
            color: Theme.inkSoft
            text: qsTr("Waiting for players on this network to join")
        }
    }
    Well {
        width: parent.width
        height: 130
        visible: lobby.role === "guest"

        Picture { id: aerial; x: 14; anchors.verticalCenter: parent.verticalCenter; size: 100; picture: "Images/ui/mode_wifi" }
        Label {
            objectName: "SearchingText"
            anchors { left: aerial.right; right: parent.right; top: parent.top; bottom: parent.bottom; margins: 14 }
            display: true
            wrapMode: Text.WordWrap
            text: !lobby.hostFound ? qsTr("Searching for a host...") : lobby.joined ? qsTr("Waiting for the host to start") : qsTr("A host was found. Join the game!")
        }
    }
    Label {
        objectName: "ServerInfoText"
        width: parent.width
        height: 200
        visible: lobby.role === "guest"
        size: Theme.small + 1
        wrapMode: Text.WordWrap
        color: Theme.inkSoft
        text: qsTr("All players must be connected to the same WiFi network. You can either connect to same router or one of you can start a WiFi hotspot and others must connect to it. Restart your device if you cannot find the server")
    }
}

import QtQuick

GameScreen {
    title: qsTr("WATCH ON TV")

    Panel {
        objectName: "WatchPanel"
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        width: 720
        height: 470
        visible: false

        Picture { y: 6; size: 150; picture: "Images/ui/mode_online" }
        Label { x: 174; width: parent.width - x; height: 170; wrapMode: Text.WordWrap; text: qsTr("Once you start a game with your friends or family, simply show this screen on your TV and enter the pass code from your game's options menu") }
        Column {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 380
            spacing: 16

            Label { width: parent.width; height: 40; display: true; horizontalAlignment: Text.AlignHCenter; text: qsTr("Enter code below") }
            InputField { objectName: "CodeInputField"; width: parent.width; height: 80; maximumLength: 12; horizontalAlignment: TextInput.AlignHCenter; font.pixelSize: 44; inputMethodHints: Qt.ImhDigitsOnly }
            Button { objectName: "WatchButton"; width: parent.width; height: 80; tone: Theme.leaf; glyph: "tv"; text: qsTr("JOIN GAME") }
        }
    }
    Panel {
        objectName: "ConnectCanvas"
        anchors.centerIn: parent
        width: 420
        height: 160

        Label { width: parent.width; height: 54; display: true; size: Theme.large; horizontalAlignment: Text.AlignHCenter; text: qsTr("Connecting..") }
        Spinner { anchors.horizontalCenter: parent.horizontalCenter; y: 62 }
    }
}

import QtQuick

GameScreen {
    id: screen

    property bool showsForm
    property bool logginIn

    title: qsTr("PLAY ONLINE")

    Row {
        anchors { centerIn: parent; verticalCenterOffset: 30 }
        spacing: 70
        enabled: !screen.logginIn

        Column {
            objectName: "ButtonsCanvas"
            anchors.verticalCenter: parent.verticalCenter
            width: 460
            spacing: 18

            TapArea { objectName: "LogoImage"; width: parent.width; height: 190; Picture { anchors.fill: parent; picture: "Images/ui/logo" } }
            Button { objectName: "LoginRegisterButton"; width: parent.width; height: 84; visible: !screen.showsForm; tone: Theme.leaf; glyph: "user"; text: qsTr("Login") + " / " + qsTr("Register") }
            Button { objectName: "GoogleButton"; width: parent.width; height: 84; glyph: "globe"; text: qsTr("Google Login") }
        }
        Panel {
            objectName: "LoginCanvas"
            visible: screen.showsForm
            width: 500
            height: 420

            Column {
                width: parent.width

                AccountField { name: "Username"; caption: qsTr("Username") }
                AccountField { name: "Password"; caption: qsTr("Password"); secret: true }
                Row {
                    spacing: Theme.gap
                    topPadding: 8
                    bottomPadding: 8

                    Button { objectName: "LoginButton"; height: 72; tone: Theme.leaf; text: qsTr("Login") }
                    Button { objectName: "RegisterButton"; height: 72; tone: Theme.tangerine; text: qsTr("Register") }
                }
                TextLink { objectName: "LostPasswordText"; width: parent.width; alignment: Text.AlignHCenter; text: qsTr("Lost password?") }
            }
        }
    }
    Label { objectName: "VersionText"; x: Theme.margin; anchors.bottom: parent.bottom; width: 300; height: 32; size: Theme.small }
    Panel {
        objectName: "WaitingCanvas"
        anchors.centerIn: parent
        visible: screen.logginIn
        width: 240
        height: 120

        Spinner { anchors.centerIn: parent }
    }
}

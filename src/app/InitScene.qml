import QtQuick

GameScreen {
    component ModeButton: Button {
        width: 440
        height: 92
        radius: 24
        iconSize: 72
        textSize: Theme.title - 2
        font.capitalization: Font.AllUppercase
    }

    Picture {
        id: logo
        visible: modes.visible
        anchors { right: modes.left; rightMargin: 70; top: modes.top; topMargin: -10 }
        width: 580
        height: 210
        picture: "Images/ui/logo"
    }
    Picture {
        visible: modes.visible && !dialogOpen
        anchors { horizontalCenter: logo.horizontalCenter; bottom: parent.bottom; bottomMargin: parent.height / 12 }
        size: 310
        picture: "Images/ui/guide"
    }
    Column {
        id: modes
        objectName: "ButtonsCanvas"
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 24; left: parent.horizontalCenter; leftMargin: 100 }
        spacing: 14

        ModeButton { objectName: "SoloButton"; tone: Theme.leaf; picture: "Images/ui/mode_solo"; text: qsTr("PLAY SOLO") }
        ModeButton { objectName: "PassNPlayButton"; tone: Theme.tangerine; picture: "Images/ui/mode_pass"; text: qsTr("Pass to player") }
        ModeButton { objectName: "BluetoothButton"; tone: Theme.plum; picture: "Images/ui/mode_wifi"; text: "WiFi " + qsTr("game") }
        ModeButton { objectName: "OnlineButton"; tone: Theme.sky; picture: "Images/ui/mode_online"; text: qsTr("PLAY ONLINE") }
        ModeButton { objectName: "RulesButton"; tone: Theme.teal; picture: "Images/ui/mode_rules"; text: qsTr("Rules") }
    }
    LanguagePicker { objectName: "LanguageSelectorCanvas" }

    Row {
        x: Theme.margin
        y: 16
        spacing: Theme.gap

        RoundButton { objectName: "ChangeLangButton"; size: 64; tone: Theme.white; iconSize: 42; picture: "Images/flags/EN" }
        RoundButton { objectName: "AchievementsButton"; size: 64; tone: Theme.tangerine; glyph: "trophy" }
        RoundButton { objectName: "ShareButton"; size: 64; tone: Theme.teal; glyph: "share" }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin }
        y: 16
        spacing: Theme.gap

        RoundButton { objectName: "CastButton"; size: 64; tone: Theme.plum; glyph: "tv" }
        RoundButton { objectName: "FSButton"; size: 64; glyph: "fullscreen" }
        RoundButton { objectName: "ExitButton"; size: 64; tone: Theme.coral; glyph: "exit" }
    }

    MyAchievementsPanel {}
    BugReportPanel {}
    SharePanel {}
    PromoPanel {}
    ThemedBoardPanel {}
}

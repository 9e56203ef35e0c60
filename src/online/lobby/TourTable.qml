import QtQuick

Well {
    property alias players: players.text
    property alias started: started.text
    property alias progress: bar.fillAmount

    width: parent.cellWidth
    height: 78

    Label { id: players; x: 12; y: 6; width: parent.width - 90; height: 34; size: Theme.small + 1; font.weight: Font.Bold }
    ProgressBar { id: bar; x: 12; y: 46; width: 230; tone: Theme.sun }
    Label { id: started; objectName: "StartedText"; x: 254; y: 40; width: parent.width - 330; height: 30; size: Theme.small - 1 }
    RoundButton { objectName: "WatchButton"; anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter } size: 58; glyph: "eye" }
}

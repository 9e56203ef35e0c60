import QtQuick

GameScreen {
    id: screen

    title: qsTr("Rules")

    Panel {
        anchors { top: parent.top; bottom: buttons.top; horizontalCenter: parent.horizontalCenter; topMargin: screen.contentTop; bottomMargin: 24 }
        width: 1160
        padding: 18

        ScrollList { objectName: "HolderImage"; anchors.fill: parent; holderName: "Content"; spacing: 10 }
    }
    Row {
        id: buttons
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 18 }
        spacing: 20

        Button { objectName: "YouTubeButton"; width: 320; height: 72; glyph: "tv"; text: qsTr("Watch the video") }
        Button { objectName: "TutorialButton"; width: 320; height: 72; tone: Theme.leaf; glyph: "play"; text: qsTr("Play the tutorial") }
    }
}

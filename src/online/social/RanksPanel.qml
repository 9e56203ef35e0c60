import QtQuick

ModalPanel {
    id: ranks

    property string tab: "weekly"
    // "loading", "shown", "empty" or "failed".
    property string phase: "loading"

    component Period: Tab { property string period; width: (parent.width - 24) / 4; textSize: Theme.small + 1; current: ranks.tab === period }

    objectName: "RanksPanel"
    title: qsTr("RANKINGS")
    panel { width: 860; height: Math.min(660, ranks.height - 76) }

    onPhaseChanged: list.contentY = 0

    Row {
        width: parent.width
        spacing: 8

        Period { objectName: "Top100Button"; period: "top100"; text: qsTr("TOP 100") }
        Period { objectName: "TopDailyButton"; period: "daily"; text: qsTr("TOP TODAY") }
        Period { objectName: "TopWeeklyButton"; period: "weekly"; text: qsTr("TOP WEEKLY") }
        Period { objectName: "TopMonthlyButton"; period: "monthly"; text: qsTr("TOP MONTHLY") }
    }
    Item {
        objectName: "TitleBar"
        y: 62
        width: parent.width - 36
        height: 50

        Label { x: 168; width: 300; height: parent.height; display: true; color: Theme.inkSoft; text: qsTr("Player") }
        Label { objectName: "WinsText"; anchors.right: parent.right; width: 200; height: parent.height; visible: ranks.tab !== "top100"; display: true; color: Theme.inkSoft; horizontalAlignment: Text.AlignRight; text: qsTr("Wins") }
        Button { objectName: "ELO Text"; anchors.right: parent.right; width: 124; height: 48; visible: ranks.tab === "top100"; tone: Theme.teal; glyph: "help"; textSize: Theme.body; text: "ELO" }
    }
    ScrollList { id: list; objectName: "Content"; holderName: "HolderImage"; anchors { fill: parent; topMargin: 116 } spacing: 6 }
    Spinner { objectName: "Loading"; anchors.centerIn: list; visible: ranks.phase === "loading" }
    EmptyListNote { objectName: "NoPlayers"; anchors.centerIn: list; visible: ranks.phase === "empty"; picture: "Images/player/gold"; text: qsTr("Nobody has won a game yet. Be the first!") }
    EmptyListNote {
        objectName: "Failed"
        anchors.centerIn: list
        visible: ranks.phase === "failed"
        picture: "Images/places/internet"
        text: qsTr("Sending failed. Please try again")

        Button { objectName: "RetryButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 260; glyph: "refresh"; text: qsTr("Try again") }
    }
}

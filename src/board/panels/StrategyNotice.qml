import QtQuick

RingPanel {
    id: notice

    required property var player
    required property var face

    title: qsTr("STRATEGY CARD PLAYED")
    titleTone: Theme.plum

    PlayerBadge { anchors.verticalCenter: parent.verticalCenter; size: 130; picture: notice.player.pawn; text: notice.player.name }
    Item {
        anchors { fill: parent; leftMargin: 220 }

        StrategyCard { anchors.centerIn: parent; hoverEnabled: false; scale: 1.36; cardID: notice.face.cardID; picture: notice.face.picture; text: notice.face.text }
    }
}

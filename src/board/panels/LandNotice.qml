import QtQuick

RingPanel {
    id: notice

    required property var card
    required property var player
    required property string caption

    titleTone: Theme.leaf

    PropertyCard { card: notice.card }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 14

        PlayerBadge { width: 226; size: 130; picture: notice.player.pawn; text: notice.player.name }
        Pill { anchors.horizontalCenter: parent.horizontalCenter; height: 56; maxWidth: 226; size: Theme.large; color: Theme.sun; text: notice.caption }
    }
}

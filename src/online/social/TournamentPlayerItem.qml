import QtQuick

RankedPlayer {
    property bool isMine
    property alias vipDays: prizes.vipDays
    property alias credits: prizes.credits
    property alias elo: prizes.elo

    color: medalPlace === 1 ? Theme.leaf : isMine ? Theme.sun : Theme.sand
    trailingSpace: prizes.width + 24

    TournamentPrizes { id: prizes; anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter } }
}

import QtQuick

Well {
    property alias place: place.text
    property alias nickname: player.text
    property alias vipDays: prizes.vipDays
    property alias credits: prizes.credits
    property alias elo: prizes.elo

    width: parent.width
    height: 42
    radius: 12
    color: Theme.cream

    Label { id: place; objectName: "Place"; x: 8; width: 48; height: parent.height; display: true; horizontalAlignment: Text.AlignHCenter }
    Label { id: player; objectName: "Player"; x: 64; width: prizes.x - x - 8; height: parent.height; size: Theme.small + 1; font.weight: Font.Bold }
    TournamentPrizes { id: prizes; anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter } size: 34 }
}

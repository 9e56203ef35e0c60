import QtQuick

TournamentCard {
    id: card

    property bool isRegistered
    // A request to join or to withdraw is out.
    property bool waiting
    // Below 0 until the game server has told.
    property int online: -1

    component Action: Button { x: parent.width - width - 14; y: 44; width: 214; height: 64; textSize: Theme.body + 2 }

    dateCaption: qsTr("Date start")
    border { color: Theme.leaf; width: isRegistered ? 4 : 0 }

    Row {
        anchors { right: parent.right; rightMargin: 20 }
        y: 10
        spacing: 6

        Picture { y: 3; size: 22; picture: "Images/online" }
        Label { height: 28; size: Theme.small; color: Theme.inkSoft; text: qsTr("Online") }
        Label { objectName: "OnlineText"; height: 28; size: Theme.small; font.weight: Font.Bold; text: (card.online < 0 ? "??? " : card.online) + "/" + card.registered }
    }
    Action { id: join; objectName: "JoinButton"; visible: !card.waiting && !card.isRegistered && card.registered < card.maxPlayers; tone: Theme.leaf; glyph: "plus"; text: qsTr("Join") }
    Action { objectName: "UnjoinButton"; visible: !card.waiting && card.isRegistered; tone: Theme.coral; glyph: "minus"; text: qsTr("Withdraw") }
    Pill { anchors.centerIn: join; visible: !card.isRegistered && card.registered >= card.maxPlayers; maxWidth: join.width; color: Theme.disabled; text: qsTr("Full") }
    Spinner { anchors.centerIn: join; visible: card.waiting }
    Label { objectName: "TourStartsText"; x: parent.width - width - 20; y: 118; width: 380; height: 38; size: Theme.small + 1; font.weight: Font.Bold; color: Theme.night; horizontalAlignment: Text.AlignRight }
}

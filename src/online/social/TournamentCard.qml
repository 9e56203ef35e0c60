import QtQuick

// What upcoming and finished tournaments have in common: board, name, rules, date, seats and prizes.
Well {
    id: card

    property string name
    property string boardPicture
    property string boardNum
    // The rules of its games, by the web service's names.
    property var rules: ({})
    property string dateCaption
    property string date
    property int registered
    property int maxPlayers
    property alias vipDays: prizes.vipDays
    property alias credits: prizes.credits
    property alias elo: prizes.elo

    component Rule: Picture { property string key; size: 38; visible: card.rules[key] === true }
    component Amount: Pill { height: 38; size: Theme.small; color: Theme.white; border.width: 2 }

    width: parent.cellWidth
    height: 164

    Picture { objectName: "BoardImage"; x: 12; y: 12; size: 140; picture: card.boardPicture }
    Pill { objectName: "BoardNum"; x: 8; y: 122; height: 34; size: 16; visible: text !== ""; text: card.boardNum }
    Label { objectName: "GameNameText"; x: 166; y: 6; width: 560; height: 36; display: true; size: Theme.large; text: card.name }
    Row {
        x: 166
        y: 42
        spacing: 8

        Label { objectName: "Start"; height: 28; size: Theme.small; color: Theme.inkSoft; visible: card.date !== ""; text: card.dateCaption }
        Label { objectName: "StartDate"; height: 28; size: Theme.small; font.weight: Font.Bold; rightPadding: 16; text: card.date }
        Label { height: 28; size: Theme.small; color: Theme.inkSoft; text: qsTr("Players") }
        Label { objectName: "PlayersText"; height: 28; size: Theme.small; font.weight: Font.Bold; text: card.registered + "/" + card.maxPlayers }
    }
    Row {
        x: 166
        y: 74
        spacing: 4

        Amount { objectName: "MoneyText"; visible: text !== ""; picture: "Images/places/cash"; text: card.rules.startMoney ?? "" }
        Amount { objectName: "capitalWin"; visible: card.rules.capitalWin > 0; picture: "Images/places/bag"; text: "$" + card.rules.capitalWin }
        Amount { objectName: "rentalWin"; visible: card.rules.rentalWin > 0; picture: "Images/places/house"; text: "$" + card.rules.rentalWin }
        Rule { objectName: "PreboughtLandsImage"; key: "preboughtLands"; picture: "Images/places/land" }
        Rule { objectName: "FastGameImage"; key: "isFastGame"; picture: "Images/places/lightning" }
        Rule { objectName: "SpeedDiceImage"; key: "speedDice"; picture: "Images/rollBtnSD" }
        Rule { objectName: "JailRentImage"; key: "receiveRentInJail"; picture: "Images/places/none" }
        Rule { objectName: "AuctionModeImage"; key: "auctionMode"; picture: "Images/places/auction" }
        Rule { objectName: "StrategyCardsImage"; key: "strategyCards"; picture: "Images/places/chance" }
    }
    Picture { x: 166; y: 118; size: 38; visible: prizes.width > 0; picture: "Images/player/cup" }
    TournamentPrizes { id: prizes; x: 210; y: 118 }
}

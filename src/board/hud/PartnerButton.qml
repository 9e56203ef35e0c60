import QtQuick

// A trade partner's button (TradeButtonMono): the action bar ties its click to the partner.
Button {
    width: 214
    tone: Theme.white
    iconSize: 44
    textSize: Theme.body - 2
}

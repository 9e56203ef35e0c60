import QtQuick

Column {
    component Action: Button {
        width: 102
        height: 84
        stacked: true
        iconSize: 38
        textSize: Theme.small - 1
        enabled: false
    }

    objectName: "ButtonsCanvas"
    spacing: 8

    Item {
        width: build.width
        height: build.height

        Action { id: build; objectName: "BuildButton"; tone: Theme.leaf; glyph: "build"; text: qsTr("BUILD") }
        MouseArea { objectName: "BuildRefusal"; anchors.fill: parent; visible: !build.enabled }
    }
    Action { objectName: "SellButton"; tone: Theme.coral; glyph: "sell"; text: qsTr("SELL") }
    Action { objectName: "MortgageButton"; tone: Theme.tangerine; glyph: "mortgage"; text: qsTr("MORTGAGING") }
    Action { objectName: "RedeemButton"; tone: Theme.teal; glyph: "redeem"; text: qsTr("UNMORTGAGING") }
    Action { objectName: "TradeButton"; tone: Theme.plum; glyph: "trade"; text: qsTr("TRADE") }
}

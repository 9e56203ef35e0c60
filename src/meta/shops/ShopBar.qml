import QtQuick

Row {
    component ShopButton: Button {
        width: 172
        height: 92
        radius: 24
        tone: Theme.white
        iconSize: 62
        textSize: Theme.small + 2
        font.capitalization: Font.AllUppercase
    }

    objectName: "ShopBar"
    spacing: Theme.gap

    ShopButton { objectName: "BoardButton"; text: qsTr("BOARD") }
    ShopButton { objectName: "PawnButton"; text: qsTr("PAWN") }
    ShopButton { objectName: "DiceButton"; text: qsTr("DICE") }
}

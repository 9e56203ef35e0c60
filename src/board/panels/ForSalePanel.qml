import QtQuick

RingPanel {
    objectName: "ForSalePanel"
    hasTitle: true

    PropertyCard {}
    Column {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 226
        spacing: 12

        Picture { anchors.horizontalCenter: parent.horizontalCenter; size: bar.visible ? 78 : 108; picture: "Images/places/land" }
        ProgressBar { id: bar; objectName: "GreenBarImage"; width: parent.width }
        Button { objectName: "BuyButton"; width: parent.width; height: 84; tone: Theme.leaf; textSize: Theme.body + 2 }
        Button { objectName: "AuctionButton"; width: parent.width; height: 68; tone: Theme.tangerine; textSize: Theme.body; glyph: "gavel"; text: qsTr("AUCTION") }
    }
}

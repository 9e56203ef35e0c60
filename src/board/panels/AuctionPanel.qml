import QtQuick

RingPanel {
    id: auction

    property var history: []
    property bool canBid
    property bool canFold
    property bool bidRests
    property bool foldRests

    objectName: "AuctionPanel"
    width: 496
    title: qsTr("AUCTION")
    titleTone: Theme.tangerine

    PropertyCard {}
    Column {
        anchors.right: parent.right
        width: 246
        spacing: 2

        Label { objectName: "BiddingPlayerItem"; width: parent.width; height: 28; display: true; size: Theme.small + 1; horizontalAlignment: Text.AlignHCenter }
        Well {
            width: parent.width
            height: 82
            radius: 10

            Column {
                anchors { fill: parent; margins: 2 }

                Repeater {
                    model: auction.history

                    Label {
                        width: parent.width
                        height: 26
                        size: Theme.small - 1
                        font.weight: index === 0 ? Font.Bold : Font.Normal
                        color: modelData.folded ? "#C8202C" : index === 0 ? "#16743B" : Theme.ink
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData.text
                    }
                }
            }
        }
        Item {
            width: parent.width
            height: 56

            Label { objectName: "BidImage"; width: 180; height: 56; display: true; size: Theme.title; horizontalAlignment: Text.AlignHCenter; text: "$" + Math.floor(slider.value) }
            Button { objectName: "CalcImage"; anchors.right: parent.right; y: 4; width: 58; height: 52; glyph: "edit"; enabled: auction.canBid }
        }
        Slider { id: slider; objectName: "BidSlider"; width: parent.width; height: 50; stepSize: 10; enabled: auction.canBid }
        Row {
            spacing: 8

            Button { objectName: "BidButton"; width: 126; tone: Theme.leaf; enabled: auction.canBid && !auction.bidRests; text: qsTr("BID") }
            Button { objectName: "CancelButton"; width: 112; tone: Theme.coral; textSize: Theme.body; enabled: auction.canFold && !auction.foldRests; text: qsTr("FOLD") }
        }
    }
    ProgressBar { objectName: "GreenBarImage"; anchors.top: parent.bottom; width: parent.width; height: 12 }
    Calculator { objectName: "Calc"; x: -14; y: -14 }
}

import QtQuick

// The rules that are switched on in a room: bare pictures, or with their names.
Flow {
    id: marks

    property bool captioned: false

    component Mark: Row {
        property alias picture: icon.picture
        property string caption
        // An amount, which is shown either way.
        property string text

        width: marks.captioned ? (marks.width - marks.spacing) / 2 : implicitWidth
        visible: false
        spacing: marks.captioned ? 8 : 2

        Picture { id: icon; size: marks.captioned ? 44 : 36 }
        Label {
            width: marks.captioned ? parent.width - 52 : implicitWidth
            height: icon.height
            visible: text !== ""
            horizontalAlignment: Text.AlignLeft
            size: Theme.small
            font.weight: Font.Bold
            wrapMode: marks.captioned ? Text.WordWrap : Text.NoWrap
            text: marks.captioned ? parent.caption + " " + parent.text : parent.text
        }
    }

    spacing: 6

    Mark { objectName: "TeamsImage"; picture: "Images/teams/team1"; caption: qsTr("Teams") }
    Mark { objectName: "JailRentImage"; picture: "Images/places/none"; caption: qsTr("Collect rent in jail") }
    Mark { objectName: "PreboughtLandsImage"; picture: "Images/places/land"; caption: qsTr("Prebought lands") }
    Mark { objectName: "SpeedDiceImage"; picture: "Images/rollBtnSD"; caption: qsTr("Speed dice") }
    Mark { objectName: "AuctionModeImage"; picture: "Images/places/auction"; caption: qsTr("Auction mode") }
    Mark { objectName: "StrategyCardsImage"; picture: "Images/places/chance"; caption: qsTr("Strategy cards") }
    Mark { objectName: "FastGameImage"; picture: "Images/places/lightning"; caption: qsTr("Fast game") }
    Mark { objectName: "capitalWin"; picture: "Images/places/bag"; caption: qsTr("Win on capital") }
    Mark { objectName: "rentalWin"; picture: "Images/places/house"; caption: qsTr("Win on rentals") }
}

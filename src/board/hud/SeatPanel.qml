import QtQuick

TapArea {
    id: seat

    property string username
    property color tone
    property string pawn
    property string team
    property string flag
    property string platform
    property int money
    property int rents
    property bool showsRents
    property bool hasTurn
    property bool bankrupt
    // What a gain or a loss slides past on its way out, so as not to hide what the player says.
    readonly property real balloonRoom: balloon.visible ? balloon.width + 12 : 0

    width: parent.width
    height: parent.seatHeight

    Rectangle {
        id: sheet
        x: seat.hasTurn ? 0 : 10
        width: parent.width - 10
        height: parent.height
        radius: 18
        color: seat.bankrupt ? Theme.disabled : seat.hasTurn ? Theme.sun : Theme.cream
        border { color: Theme.ink; width: seat.hasTurn ? 4 : Theme.outline }

        Behavior on x { NumberAnimation { duration: 150 } }

        Avatar {
            id: avatar
            objectName: "AvatarBGImage"
            anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
            size: 58
            color: seat.tone
            opacity: seat.bankrupt ? 0.5 : 1

            Picture { x: -4; y: -8; size: 24; picture: seat.flag }
            Picture { x: -5; y: 40; size: 24; picture: seat.platform }
            TapArea { objectName: "OptionsArea"; anchors.fill: parent }
        }
        Picture {
            anchors { horizontalCenter: avatar.right; bottom: avatar.bottom; bottomMargin: -4 }
            size: 40
            picture: seat.bankrupt ? "Images/places/bankrupt" : seat.pawn
        }
        Column {
            anchors { left: avatar.right; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 20; rightMargin: 8 }

            Label {
                objectName: "UsernameText"
                width: parent.width - (seat.team === "" ? 0 : 28)
                height: 24
                font.weight: Font.Bold
                size: Theme.small + 1
                text: seat.username
            }
            Label {
                objectName: "MoneyText"
                width: parent.width
                height: seat.showsRents ? 28 : 36
                display: true
                size: Theme.large
                color: seat.money < 100 ? "#C8202C" : Theme.ink
                text: (seat.money < 0 ? "-$" : "$") + Math.abs(seat.money)
            }
            Row {
                visible: seat.showsRents
                spacing: 4

                Picture { size: 18; picture: "Images/places/house" }
                Label { objectName: "RentalsText"; height: 18; size: 16; fontSizeMode: Text.FixedSize; font.weight: Font.Bold; text: "$" + seat.rents }
            }
        }
        Picture { x: parent.width - 35; y: 7; size: 28; picture: seat.team }
    }
    Pill {
        id: balloon
        objectName: "ChatBaloon"
        // Over a gain or a loss that passes it.
        z: 1
        anchors { right: parent.left; rightMargin: 4; verticalCenter: parent.verticalCenter }
        visible: false
        // Any wider, it would cover the buttons of the panels in the middle of the board.
        maxWidth: 168
        size: Theme.small
        wrapMode: Text.WordWrap
        height: width < maxWidth ? 46 : 82
        radius: 18
        color: Theme.white
    }
}

import QtQuick

// One place on the board's face, with its piece of road.
Item {
    id: place

    required property Item view
    readonly property var look: view.look
    required property rect cell
    required property rect tile
    property bool onInnerRing: false
    property string name
    // A land has a band of colour; any other place a picture.
    property color band: "transparent"
    property string picture
    property string note
    property string ownerPicture
    property color ownerColor
    // The land box's two marks (BoxMono): mortgaged, and dimmed while other lands are being picked.
    property bool mortgaged: false
    property bool dimmed: false
    property bool lit: false
    // Where pawns and the cage stand in front of the name, the name goes above the picture.
    property bool captionOnTop: false

    readonly property bool isLand: picture === ""
    readonly property bool owned: ownerPicture !== ""
    readonly property bool hasFooter: note !== ""

    x: cell.x
    y: cell.y
    width: cell.width
    height: cell.height

    Rectangle {
        anchors { fill: parent; margins: 1.5 }
        radius: 9
        color: place.owned ? place.ownerColor : place.onInnerRing ? Qt.tint(place.look.road, Qt.alpha(place.look.rim, 0.4)) : place.look.road
    }
    Rectangle {
        id: card
        x: place.tile.x - place.x + 1
        y: place.tile.y - place.y + 1
        width: place.tile.width - 2
        height: place.tile.height - 2
        radius: 9
        color: place.mortgaged ? "#C5C7D4" : place.isLand || place.hasFooter ? place.look.tile : place.look.special
        border { color: Theme.ink; width: 2 }

        Rectangle { x: 2; y: 2; width: parent.width - 4; height: 20; radius: 7; color: place.band; border { color: Theme.disabled; width: place.isLand && place.band.hslLightness > 0.9 ? 2 : 0 } }
        Picture {
            id: icon
            ready: true
            anchors.horizontalCenter: parent.horizontalCenter
            y: place.captionOnTop ? 25 : 3
            size: place.isLand ? 19 : parent.height - (place.hasFooter ? 47 : 28)
            picture: place.picture
        }
        Label {
            anchors { fill: parent; margins: 4; topMargin: place.captionOnTop ? 2 : icon.y + icon.height - 3; bottomMargin: place.captionOnTop ? parent.height - 26 : place.hasFooter ? 20 : 1 }
            font.weight: Font.Bold
            size: place.isLand ? 21 : 18
            minimumPixelSize: 12
            wrapMode: Text.WordWrap
            lineHeight: 0.78
            horizontalAlignment: Text.AlignHCenter
            text: place.name
        }
        Label {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 1 }
            height: 24
            visible: !place.owned
            display: true
            size: 18
            fontSizeMode: Text.FixedSize
            color: Theme.night
            text: place.note
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 2 }
            height: 20
            radius: 7
            visible: place.owned
            color: place.ownerColor

            Rectangle {
                y: -2
                width: 23
                height: 23
                radius: 12
                border { color: Theme.ink; width: 1.5 }

                Picture { ready: true; anchors.centerIn: parent; size: 20; picture: place.ownerPicture }
            }
        }
        Rectangle {
            anchors { right: parent.right; bottom: parent.bottom; margins: 2 }
            width: 30
            height: 22
            radius: 8
            visible: place.mortgaged
            color: Theme.coral
            border { color: Theme.ink; width: 1.5 }

            Picture { ready: true; anchors.centerIn: parent; size: 17; picture: "Images/icons/lock" }
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 9
        visible: place.dimmed || place.lit
        color: place.lit ? "transparent" : Theme.veil
        border { color: Theme.sun; width: place.lit ? 6 : 0 }
    }
}

import QtQuick

// A property in a list, which can be marked for a trade (PropertyMono).
TapArea {
    id: tile

    required property var card
    property bool selected: false

    width: parent.cellWidth
    height: 92

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: tile.selected ? Theme.sun : tile.card.mortgaged ? Theme.disabled : Theme.white
        border { color: Theme.ink; width: tile.selected ? 4 : 2 }

        Rectangle {
            id: band
            x: 5
            y: 5
            width: parent.width - 10
            height: 28
            radius: 8
            color: tile.card.tone

            Buildings { anchors.centerIn: parent; level: tile.card.buildings; size: 24 }
            Picture { anchors.centerIn: parent; size: 32; picture: tile.card.mortgaged ? "Images/icons/lock" : tile.card.picture }
        }
        Label {
            anchors { fill: parent; margins: 5; topMargin: 33; bottomMargin: 25 }
            font.weight: Font.Bold
            size: Theme.small - 1
            minimumPixelSize: 11
            horizontalAlignment: Text.AlignHCenter
            text: tile.card.name
        }
        Label { anchors.horizontalCenter: parent.horizontalCenter; y: 63; display: true; size: 16; color: Theme.inkSoft; text: tile.card.price }
        Picture { objectName: "SelectedImage"; x: parent.width - 32; y: 60; size: 30; picture: "Images/stats/yes"; visible: tile.selected }
    }
}

import QtQuick

Button {
    id: tile

    property string art
    property string caption
    property int price
    property bool locked
    property bool selected
    // Shown instead of the tick when it is above 0.
    property int seat

    width: parent.cellWidth
    height: parent.cellHeight
    radius: 20
    tone: selected ? Theme.leaf : Theme.white

    Item {
        anchors { fill: parent; margins: 12; topMargin: tile.down ? 17 : 12; bottomMargin: tile.down ? 9 : 14 }

        Picture { objectName: "MapImage"; width: parent.width; height: parent.height - name.height; picture: tile.art }
        Label {
            id: name
            anchors.bottom: parent.bottom
            width: parent.width
            height: text === "" ? 4 : 32
            display: true
            color: Theme.textOn(tile.tone)
            horizontalAlignment: Text.AlignHCenter
            text: tile.caption
        }
    }
    Rectangle {
        objectName: "Badge"
        visible: tile.locked || tile.selected
        x: 8
        y: 8
        width: 38
        height: 38
        radius: 19
        color: tile.locked ? Theme.slate : Theme.tangerine
        border { color: Theme.ink; width: 2 }

        Picture { anchors.centerIn: parent; size: 22; visible: !number.visible; picture: tile.locked ? "Images/icons/lock" : "Images/icons/check" }
        Label { id: number; anchors.centerIn: parent; visible: tile.seat > 0 && !tile.locked; display: true; color: Theme.white; text: tile.seat }
    }
    CoinTag {
        objectName: "PriceImage"
        visible: tile.locked
        anchors { right: parent.right; bottom: parent.bottom; margins: 8; bottomMargin: name.height + 10 }
        text: tile.price
    }
}

import QtQuick

Rectangle {
    id: deed

    property var card: ({ name: "", tone: Theme.slate, picture: "", mortgaged: false, rows: [] })

    objectName: "Card"
    width: 204
    height: 288
    radius: 16
    border { color: Theme.ink; width: Theme.outline }

    Rectangle {
        id: header
        x: 7
        y: 7
        width: parent.width - 14
        height: 58
        radius: 10
        color: deed.card.tone

        Label {
            objectName: "CardNameText"
            anchors { fill: parent; margins: 5 }
            display: true
            size: Theme.body + 2
            wrapMode: Text.WordWrap
            color: Theme.textOn(header.color)
            horizontalAlignment: Text.AlignHCenter
            text: deed.card.name
        }
    }
    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; top: header.bottom; bottom: lines.top; margins: 3 }
        width: 150
        picture: deed.card.picture
    }
    Column {
        id: lines
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 11 }

        Repeater {
            model: deed.card.rows

            Item {
                width: lines.width
                height: 26

                Buildings { level: modelData.buildings; y: 2 }
                Label { width: parent.width - amount.width - 4; height: 26; size: 16; minimumPixelSize: 11; text: modelData.label }
                Label { id: amount; anchors.right: parent.right; height: 26; display: true; size: 17; text: modelData.value }
            }
        }
    }
    Pill { anchors.centerIn: parent; rotation: -14; visible: deed.card.mortgaged; maxWidth: 200; color: Theme.coral; picture: "Images/icons/lock"; text: qsTr("mortgaged") }
}

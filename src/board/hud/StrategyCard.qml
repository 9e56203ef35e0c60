import QtQuick

TapArea {
    id: card

    property string cardID
    property alias picture: art.picture
    property alias text: caption.text

    // The id begins with the card's colour.
    readonly property color tone: ({
        blue: Theme.sky, brown: "#9C6236", green: Theme.leaf, purple: Theme.plum, red: Theme.coral, yellow: Theme.sun
    })[cardID.split("_")[0]] ?? Theme.slate

    width: 150
    height: 206
    hoverEnabled: true
    scale: containsMouse ? 1.06 : 1

    Rectangle {
        anchors.fill: parent
        radius: 16
        color: card.enabled ? card.tone : Theme.disabled
        border { color: Theme.ink; width: Theme.outline }

        Picture { id: art; anchors.horizontalCenter: parent.horizontalCenter; y: 8; size: 80; opacity: card.enabled ? 1 : 0.5 }
        Well {
            anchors { fill: parent; margins: 7; topMargin: 92 }
            radius: 10
            color: Theme.cream

            Label {
                id: caption
                anchors { fill: parent; margins: 4 }
                size: Theme.small - 1
                minimumPixelSize: 11
                font.weight: Font.Bold
                lineHeight: 0.85
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}

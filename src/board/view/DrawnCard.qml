import QtQuick

// A chance or community card. As `progress` goes from 0 to 1 it leaves its deck, turns over and comes to the front.
Item {
    id: card

    property real progress: 0
    property point deck
    property point front
    property color tone
    property string picture
    property alias title: heading.text
    property alias text: body.text

    x: deck.x + (front.x - deck.x) * progress - width / 2
    y: deck.y + (front.y - deck.y) * progress - height / 2
    width: 440
    height: 250
    scale: 0.2 + 0.8 * progress
    rotation: 90 * (1 - progress)
    visible: false
    transform: Rotation {
        origin: Qt.vector3d(card.width / 2, card.height / 2, 0)
        axis: Qt.vector3d(0, 1, 0)
        angle: 180 * (card.progress < 0.5 ? card.progress : card.progress - 1)
    }

    Rectangle {
        anchors.fill: parent
        radius: 24
        color: card.tone
        border { color: Theme.ink; width: 4 }

        Picture { anchors.centerIn: parent; size: 180; picture: card.picture; visible: card.progress < 0.5 }
        Item {
            anchors.fill: parent
            visible: card.progress >= 0.5

            Label { id: heading; x: 96; y: 8; width: 324; height: 52; display: true; size: Theme.large; color: Theme.white }
            Well {
                anchors { fill: parent; margins: 14; topMargin: 64 }
                color: Theme.cream

                Label {
                    id: body
                    anchors { fill: parent; margins: 14 }
                    size: Theme.large - 1
                    font.weight: Font.Bold
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                }
            }
            Picture { x: 4; y: -16; size: 88; picture: card.picture }
        }
    }
}

import QtQuick

// The frame of every game set-up: who plays on the left, the rules on the right, the shops and buttons below.
GameScreen {
    id: screen

    default property alias seats: left.data
    property alias seatsSpacing: left.spacing
    property alias rules: rules
    property alias buttons: buttons.data

    title: qsTr("New game")

    content: Item {
        anchors { centerIn: parent; verticalCenterOffset: 48 }
        width: 1160
        height: 596

        Panel {
            width: 540
            height: 470
            padding: 20

            Column { id: left; width: parent.width; spacing: 14 }
        }
        Panel {
            anchors.right: parent.right
            width: 604
            height: 470
            padding: 20

            RulesForm { id: rules; anchors.verticalCenter: parent.verticalCenter }
        }
        ShopBar { anchors { bottom: parent.bottom; bottomMargin: 8 } }
        Row {
            id: buttons
            anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 8 }
            spacing: 16
        }
    }
}

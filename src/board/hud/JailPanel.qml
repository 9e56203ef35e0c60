import QtQuick

RingPanel {
    id: jail

    // A prisoner may play his strategy cards too: beside them the panel lies low, with its buttons in a row.
    property bool besideHand: false
    readonly property real buttonWidth: besideHand ? (width - 2 * padding - 2 * buttons.spacing) / 3 : 266

    objectName: "JailPanel"
    title: qsTr("YOU ARE IN JAIL")
    height: besideHand ? 142 : 350
    anchors.verticalCenterOffset: besideHand ? (parent.height - height) / 2 - 14 : 12

    // Narrow in a row, where the words need the room of the icon.
    component JailButton: Button {
        property string art

        width: jail.buttonWidth
        height: jail.besideHand ? 80 : 76
        picture: jail.besideHand ? "" : art
    }

    Picture { anchors.verticalCenter: parent.verticalCenter; visible: !jail.besideHand; size: 160; picture: "Images/places/none" }
    Grid {
        id: buttons
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        columns: jail.besideHand ? 3 : 1
        spacing: jail.besideHand ? 10 : 14

        JailButton { objectName: "RollDoublesButton"; textSize: Theme.body - 2; art: "Images/icons/dice"; text: qsTr("ROLL FOR DOUBLES") }
        JailButton { objectName: "Pay100Button"; textSize: Theme.body; tone: Theme.leaf; art: "Images/places/cash"; text: qsTr("PAY") + " $100" }
        JailButton { objectName: "UseCardButton"; textSize: Theme.body; tone: Theme.plum; art: "Images/icons/cards"; text: qsTr("USE CARD") }
    }
}

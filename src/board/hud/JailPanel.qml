import QtQuick

RingPanel {
    objectName: "JailPanel"
    title: qsTr("YOU ARE IN JAIL")

    Picture { anchors.verticalCenter: parent.verticalCenter; size: 160; picture: "Images/places/none" }
    Column {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        spacing: 14

        Button { objectName: "RollDoublesButton"; width: 266; height: 76; textSize: Theme.body - 2; glyph: "dice"; text: qsTr("ROLL FOR DOUBLES") }
        Button { objectName: "Pay100Button"; width: 266; height: 76; textSize: Theme.body; tone: Theme.leaf; picture: "Images/places/cash"; text: qsTr("PAY") + " $100" }
        Button { objectName: "UseCardButton"; width: 266; height: 76; textSize: Theme.body; tone: Theme.plum; glyph: "cards"; text: qsTr("USE CARD") }
    }
}

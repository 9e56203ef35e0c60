import QtQuick

// Whose turn it is, and the button that takes it further.
Item {
    id: controls

    // Something else is talking to the player.
    property bool quiet: false

    component MainButton: Button {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 14 }
        width: 250
        height: 80
        radius: 28
        iconSize: 56
        textSize: Theme.title - 2
        tone: Theme.leaf
        visible: false
    }

    objectName: "TurnControls"
    anchors.fill: parent

    Pill {
        id: banner

        property bool isMine

        objectName: "TurnBanner"
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 }
        visible: text !== "" && !controls.quiet
        maxWidth: parent.width - 30
        color: isMine ? Theme.sun : Theme.cream
    }
    Pill {
        objectName: "StatusImage"
        anchors { horizontalCenter: parent.horizontalCenter; top: banner.bottom; topMargin: 6 }
        visible: false
        maxWidth: parent.width - 30
        color: Theme.night
    }
    MainButton { id: roll; objectName: "RollButtonImage"; text: qsTr("ROLL") }
    MainButton { objectName: "FinishTurnButton"; tone: Theme.sky }
    MainButton { objectName: "BankruptButton"; tone: Theme.coral; textSize: Theme.body - 2; picture: "Images/places/bankrupt"; text: qsTr("DECLARE BANCRUPCY") }
    ProgressBar { objectName: "GreenBarImage"; anchors { horizontalCenter: parent.horizontalCenter; bottom: roll.top; bottomMargin: 4 } }
    RoundButton {
        objectName: "ImmunityButton"
        anchors { right: roll.left; rightMargin: 14; verticalCenter: roll.verticalCenter }
        size: 72
        iconSize: 50
        tone: Theme.white
        picture: "Images/places/immunity"
    }
    // Beside the roll button in either view and on every screen shape (PositionRatioFull).
    Button {
        objectName: "TravelButton"
        anchors { left: roll.right; leftMargin: 14; verticalCenter: roll.verticalCenter }
        visible: false
        width: 96
        height: 80
        stacked: true
        iconSize: 34
        textSize: Theme.small - 1
        tone: Theme.teal
        glyph: "travel"
        text: qsTr("TRAVEL")
    }
}

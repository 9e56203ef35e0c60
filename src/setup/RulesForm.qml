import QtQuick

// Start money, the rule switches and the two ways to win early.
Column {
    id: form

    property bool hasFastGame: true
    property int moneyStep: 500

    readonly property real half: (width - 20) / 2

    component Rule: Item {
        property alias name: toggle.objectName
        property alias caption: label.text
        property alias picture: icon.picture

        width: form.half
        height: 62

        Picture { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 42 }
        Label {
            id: label
            anchors { left: icon.right; right: toggle.left; top: parent.top; bottom: parent.bottom; leftMargin: 8; rightMargin: 4 }
            size: Theme.small
            font.weight: Font.Bold
            wrapMode: Text.WordWrap
        }
        ImprovedToggle { id: toggle; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }

    component Target: Column {
        property alias name: combo.objectName
        property alias caption: label.text

        width: form.half

        Label { id: label; width: parent.width; height: 34; display: true; size: Theme.body - 2 }
        ComboBox { id: combo; width: parent.width }
    }

    objectName: "RulesForm"
    width: parent.width
    spacing: 18

    SliderRow { objectName: "MoneySlider"; caption: qsTr("Money"); from: 1000; to: 5000; stepSize: form.moneyStep; value: 2000 }
    Grid {
        columns: 2
        columnSpacing: 20
        rowSpacing: 8

        Rule { name: "RentImprovedToggle"; caption: qsTr("Collect rent in jail"); picture: "Images/places/none" }
        Rule { name: "PreboughtImprovedToggle"; caption: qsTr("Prebought lands"); picture: "Images/places/land" }
        Rule { name: "SpeedDiceToggle"; caption: qsTr("Speed dice"); picture: "Images/rollBtnSD" }
        Rule { name: "AuctionModeToggle"; caption: qsTr("Auction mode"); picture: "Images/places/auction" }
        Rule { name: "StrategyCardsToggle"; caption: qsTr("Strategy cards"); picture: "Images/places/chance" }
        Rule { name: "FastToggle"; caption: qsTr("Fast game"); picture: "Images/places/lightning"; visible: form.hasFastGame }
    }
    Row {
        spacing: 20

        Target { name: "CapitalsComboBox"; caption: qsTr("Win on capital") }
        Target { name: "WinRentalsComboBox"; caption: qsTr("Win on rentals") }
    }
}

import QtQuick

// Start money, the rule switches and the two ways to win early.
Column {
    id: form

    property bool hasFastGame: true
    property int moneyStep: 500

    readonly property real half: (width - 20) / 2

    // The caption has the whole width, since some languages name a rule in one long word.
    component Rule: Rectangle {
        property alias name: toggle.objectName
        property alias caption: label.text
        property alias picture: icon.picture

        width: (form.width - 16) / 3
        height: 100
        radius: Theme.radius
        color: Theme.sand

        Label {
            id: label
            anchors { fill: parent; margins: 6; topMargin: 2; bottomMargin: 52 }
            size: Theme.small
            font.weight: Font.Bold
            lineHeight: 0.85
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
        Picture { id: icon; anchors { right: toggle.left; rightMargin: 10; verticalCenter: toggle.verticalCenter } size: 42 }
        ImprovedToggle { id: toggle; anchors { horizontalCenter: parent.horizontalCenter; horizontalCenterOffset: 26; bottom: parent.bottom; bottomMargin: 2 } }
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
    spacing: 15

    SliderRow { objectName: "MoneySlider"; caption: qsTr("Money"); from: 1000; to: 5000; stepSize: form.moneyStep; value: 2000 }
    Grid {
        columns: 3
        spacing: 8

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

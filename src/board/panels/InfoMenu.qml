import QtQuick

Overlay {
    id: menu

    property var rules: ({})

    component Rule: Item {
        property alias caption: label.text
        property alias picture: icon.picture
        // A switch, or the amount of a target.
        readonly property var setting: menu.rules[objectName] ?? false

        width: 380
        height: 72

        Picture { id: icon; y: 8; size: 56; opacity: parent.setting ? 1 : 0.4 }
        Label { id: label; x: 68; width: 210; height: parent.height; color: parent.setting ? Theme.ink : Theme.inkSoft; font.weight: Font.Bold; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignLeft }
        Label {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            display: true
            color: parent.setting ? "#16743B" : Theme.inkSoft
            text: !parent.setting ? qsTr("OFF") : parent.setting === true ? qsTr("ON") : "$" + parent.setting
        }
    }

    objectName: "InfoMenu"

    Panel {
        anchors.centerIn: parent
        width: 880
        height: 370
        title: qsTr("GAME SETTINGS")
        closable: true

        Grid {
            anchors.centerIn: parent
            columns: 2
            columnSpacing: 50

            Rule { objectName: "jailRent"; caption: qsTr("Collect rent in jail"); picture: "Images/places/none" }
            Rule { objectName: "preboughtLands"; caption: qsTr("Prebought lands"); picture: "Images/places/land" }
            Rule { objectName: "specialDice"; caption: qsTr("Speed dice"); picture: "Images/rollBtnSD" }
            Rule { objectName: "auctionMode"; caption: qsTr("Auction mode"); picture: "Images/places/auction" }
            Rule { objectName: "strategyCards"; caption: qsTr("Strategy cards"); picture: "Images/places/chance" }
            Rule { objectName: "fastGame"; caption: qsTr("Fast game"); picture: "Images/places/lightning" }
            Rule { objectName: "capitalWin"; caption: qsTr("Win on capital"); picture: "Images/places/bag" }
            Rule { objectName: "rentalWin"; caption: qsTr("Win on rentals"); picture: "Images/places/house" }
        }
    }
}

import QtQuick

Overlay {
    objectName: "GameOverPanel"

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 10 }
        width: 1110
        height: rows.height + 214
        title: qsTr("GAME OVER")

        Row {
            anchors.right: parent.right

            Repeater {
                model: [qsTr("Money"), qsTr("Net worth"), qsTr("Doubles rolled"), qsTr("Jail visits"), qsTr("Rents paid"), qsTr("Rents received")]

                Label { width: 124; height: 52; leftPadding: 6; rightPadding: 6; size: Theme.small; font.weight: Font.Bold; wrapMode: Text.WordWrap; color: Theme.inkSoft; horizontalAlignment: Text.AlignHCenter; text: modelData }
            }
        }
        Column { id: rows; objectName: "Rows"; y: 54; width: parent.width; spacing: 6 }
        Item {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 74

            Label { objectName: "PlayTimeText"; width: 360; height: parent.height; display: true }
            Button { objectName: "LobbyButton"; anchors.horizontalCenter: parent.horizontalCenter; width: 280; height: 74; tone: Theme.leaf; text: qsTr("LOBBY") }
            Label { objectName: "RentCapitalWin"; anchors.right: parent.right; width: 300; height: parent.height; display: true; horizontalAlignment: Text.AlignRight }
            RoundButton { objectName: "ShareButton"; x: parent.width / 2 + 156; y: 6; glyph: "share" }
        }
    }
}

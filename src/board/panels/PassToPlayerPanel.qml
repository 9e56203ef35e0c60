import QtQuick

Overlay {
    id: handOver

    property var player: ({ name: "", pawn: "" })
    readonly property alias card: card

    objectName: "PassToPlayerPanel"

    Panel {
        id: card
        objectName: "Card"
        anchors.centerIn: parent
        width: 460
        height: 390
        title: qsTr("PASS")

        Column {
            anchors.centerIn: parent
            spacing: 12

            Label { width: 400; horizontalAlignment: Text.AlignHCenter; text: qsTr("Hand the game to") }
            PlayerBadge { objectName: "Holder"; width: 400; size: 140; picture: handOver.player.pawn; text: handOver.player.name }
            Button { objectName: "OKButton"; anchors.horizontalCenter: parent.horizontalCenter; height: 72; tone: Theme.leaf; text: qsTr("OK") }
        }
    }
}

import QtQuick

Overlay {
    id: trade

    // "compose", "answer", "watch" or "result".
    property string mode
    // For the other player's answer.
    property bool waiting
    // To the tutorial's kind of trade.
    property bool restricted
    // Out of the way, so that the board can be seen.
    property bool minimized
    readonly property bool editable: mode === "compose" && !waiting

    objectName: "TradePanel"
    dims: !minimized

    MouseArea { anchors.fill: parent }
    Panel {
        x: trade.minimized ? parent.width - 110 : (parent.width - width) / 2
        anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
        width: 1110
        height: 626
        title: qsTr("TRADE")
        titleTone: Theme.plum

        Behavior on x { enabled: trade.visible; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }

        TradeSide { objectName: "Left"; composing: trade.mode === "compose"; canSlide: trade.editable; canMark: trade.editable && !trade.restricted; canType: canMark }
        TradeSide { objectName: "Right"; anchors.right: parent.right; composing: trade.mode === "compose"; canSlide: trade.editable && !trade.restricted; canMark: trade.editable }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 172
            width: 62
            height: 62
            radius: 31
            color: Theme.plum

            Picture { anchors.centerIn: parent; size: 40; picture: "Images/icons/trade" }
        }
        RoundButton { objectName: "MinimizeToggleButton"; anchors.bottom: parent.bottom; size: 64; glyph: trade.minimized ? "chevron_left" : "eye"; onClicked: trade.minimized = !trade.minimized }
        Row {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            spacing: 20

            Button { objectName: "OfferButton"; height: 72; tone: Theme.leaf; visible: trade.mode === "compose"; enabled: !trade.waiting; text: qsTr("OFFER") }
            Button { objectName: "CancelButton"; height: 72; tone: Theme.coral; visible: trade.mode === "compose" && !trade.restricted; enabled: !trade.waiting; text: qsTr("CANCEL") }
            Button { objectName: "AcceptButton"; height: 72; tone: Theme.leaf; visible: trade.mode === "answer"; text: qsTr("ACCEPT") }
            Button { objectName: "RejectButton"; height: 72; tone: Theme.coral; visible: trade.mode === "answer"; text: qsTr("DENY") }
            Button { objectName: "OKButton"; height: 72; visible: trade.mode === "result"; text: qsTr("OK") }
        }
        Spinner { x: parent.width - 150; y: parent.height - 60; visible: trade.waiting || trade.mode === "watch" }
        HelpNote {
            objectName: "HelpTutorial"
            x: 10
            y: 176
            width: 472
            visible: trade.restricted
            text: qsTr("Tap the robot's brown card on the right, slide your cash up to $500 and tap OFFER")
        }
    }
}

import QtQuick

RingPanel {
    id: notice

    required property var payer
    required property var receiver
    required property string amount
    required property bool receiverInJail
    // A big rent gets the cash effect instead.
    required property bool isSmall

    height: 260
    title: qsTr("RENT")
    titleTone: Theme.coral

    PlayerBadge { width: 160; picture: notice.payer.pawn; text: notice.payer.name }
    PlayerBadge { anchors.right: parent.right; width: 160; picture: notice.receiver.pawn; text: notice.receiver.name }
    Picture {
        y: 14
        size: 76
        picture: notice.receiverInJail ? "Images/places/none" : "Images/places/cash"

        NumberAnimation on x { from: 110; to: notice.receiverInJail ? 184 : 250; duration: 1500; easing.type: Easing.InOutCubic }
    }
    Rectangle { objectName: "BlackCoverImage"; visible: notice.isSmall; y: 10; width: parent.width; height: 84; radius: Theme.radius; color: Theme.night; opacity: 0.5 }
    Pill { objectName: "OrangeImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 142; height: 56; size: Theme.title; color: Theme.sun; text: notice.amount }
}

import QtQuick

Well {
    id: row

    property string name
    property bool isFriendRequest
    property bool isBlocked

    width: parent.cellWidth
    height: 74

    Avatar { x: 8; y: 9; opacity: row.isBlocked ? 0.5 : 1 }
    Label { objectName: "NameText"; x: 76; width: actions.x - x - 8; height: parent.height; font.weight: Font.Bold; color: row.isBlocked ? Theme.inkSoft : Theme.ink; text: row.name }
    Row {
        id: actions
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        spacing: 8

        Pill { objectName: "NewImage"; y: 12; height: 34; size: 16; visible: row.isFriendRequest; color: Theme.sun; text: qsTr("NEW") }
        RoundButton { objectName: "Accept"; visible: row.isFriendRequest; tone: Theme.leaf; glyph: "check" }
        RoundButton { objectName: "Reject"; visible: row.isFriendRequest; tone: Theme.coral; glyph: "close" }
        Button { objectName: "UnblockPlayer"; width: 190; height: 58; visible: row.isBlocked; textSize: Theme.body; glyph: "block"; text: qsTr("Unblock") }
        RoundButton { objectName: "TrashBtn"; visible: !row.isFriendRequest && !row.isBlocked; tone: Theme.slate; glyph: "trash" }
    }
}

import QtQuick

Panel {
    id: menu

    // The panel of the player whom it concerns.
    property Item seat
    property bool isFriend
    property bool isBlocked

    component Choice: Button { width: parent.width; height: 60; textSize: Theme.body }

    objectName: "PlayerOptions"
    visible: false
    x: seat ? seat.parent.x - width - 4 : 0
    y: seat ? Math.max(8, Math.min(seat.parent.y + seat.y + (seat.height - height) / 2, parent.height - height - 16)) : 0
    width: 300
    height: choices.height + 2 * padding
    padding: 16

    Column {
        id: choices
        width: parent.width
        spacing: 8

        Choice { objectName: "AddFriend"; visible: !menu.isFriend && !menu.isBlocked; tone: Theme.leaf; glyph: "user_add"; text: qsTr("Add friend") }
        Choice { objectName: "BlockPlayer"; visible: !menu.isFriend && !menu.isBlocked; tone: Theme.coral; glyph: "block"; text: qsTr("Block player") }
        Choice { objectName: "RemoveFriend"; visible: menu.isFriend; tone: Theme.coral; glyph: "trash"; text: qsTr("Remove friend") }
        Choice { objectName: "UnblockPlayer"; visible: menu.isBlocked && !menu.isFriend; glyph: "check"; text: qsTr("Unblock") }
    }
}

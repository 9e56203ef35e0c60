import QtQuick

// A room's board, with a padlock when the room has a password.
Picture {
    objectName: "BoardImage"

    Rectangle {
        objectName: "LockedImage"
        anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
        visible: false
        width: 34
        height: 34
        radius: 17
        color: Theme.coral
        border { color: Theme.ink; width: 2 }

        Picture { anchors.centerIn: parent; size: 20; picture: "Images/icons/lock" }
    }
}

import QtQuick

// A player's picture in a frame. Set `picture` here, or load a download into it with LoadImage.
Rectangle {
    property alias picture: image.picture
    property real size: 56

    implicitWidth: size
    implicitHeight: size
    radius: size / 5
    color: Theme.sand
    border { color: Theme.ink; width: 2 }

    Picture {
        id: image
        objectName: "AvatarImage"
        anchors { fill: parent; margins: parent.size / 14 }
        picture: "Images/player/defaultAvatar"
    }
}

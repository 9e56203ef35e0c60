import QtQuick

Rectangle {
    property alias nickname: label.text

    width: parent.width
    height: 48
    radius: Theme.radius
    color: Theme.white

    Picture { x: 8; anchors.verticalCenter: parent.verticalCenter; size: 40; picture: "Images/player/defaultAvatar" }
    Label { id: label; objectName: "NicknameText"; anchors { fill: parent; leftMargin: 70; rightMargin: 12 } font.weight: Font.Bold }
}

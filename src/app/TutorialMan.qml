import QtQuick

Picture {
    anchors { right: parent.right; bottom: parent.bottom }
    size: 270
    picture: "Images/ui/guide"
}

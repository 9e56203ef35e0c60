import QtQuick

// Makes anything tappable: signals `pressed` and `clicked`.
MouseArea {
    cursorShape: Qt.PointingHandCursor
}

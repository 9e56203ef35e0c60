import QtQuick

Rectangle {
    id: tag

    property string text

    width: points.implicitWidth + 28
    height: 38
    radius: height / 2
    color: Theme.plum

    Label { id: points; anchors.centerIn: parent; display: true; size: Theme.small + 2; color: Theme.white; text: tag.text + " " + qsTr("XP") }
}

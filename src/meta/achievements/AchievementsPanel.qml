import QtQuick

// Holds the pop-ups of completed achievements, one upon the other.
Item {
    objectName: "AchievementsPanel"
    anchors.fill: parent
    z: 49
}

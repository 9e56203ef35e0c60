import QtQuick

StartButton {
    objectName: "ResumeButton"
    width: 268
    tone: Theme.sky
    glyph: "save"
    textSize: Theme.large
    text: qsTr("RESUME")
}

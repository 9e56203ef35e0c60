import QtQuick

Button {
    objectName: "StartButton"
    width: 320
    height: 92
    radius: 24
    tone: Theme.leaf
    glyph: "play"
    textSize: Theme.title
    text: qsTr("START")
}

import QtQuick

Button {
    width: 134
    height: 128
    tone: Theme.white
    stacked: true
    iconSize: 76
    textSize: Theme.body
}

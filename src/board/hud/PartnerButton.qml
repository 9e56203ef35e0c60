import QtQuick

Button {
    width: 214
    tone: Theme.white
    iconSize: 44
    textSize: Theme.body - 2
}

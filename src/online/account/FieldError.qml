import QtQuick

Label {
    width: parent.width
    height: Math.max(26, 24 * text.split("\n").length)
    size: Theme.small - 1
    font.weight: Font.Bold
    color: "#C8202C"
}

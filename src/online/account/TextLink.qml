import QtQuick

TapArea {
    property alias text: label.text
    property alias alignment: label.horizontalAlignment

    height: 48

    Label { id: label; anchors.fill: parent; size: Theme.small + 1; font { weight: Font.Bold; underline: true } color: Qt.darker(Theme.sky, 1.3) }
}

import QtQuick

// A line of text on a rounded plate that fits it.
Rectangle {
    id: pill

    property alias text: label.text
    property alias picture: icon.picture
    property alias size: label.size
    property alias wrapMode: label.wrapMode
    property real maxWidth: 520

    width: Math.min(maxWidth, measure.advanceWidth + label.anchors.leftMargin + 24)
    height: 46
    radius: height / 2
    color: Theme.cream
    border { color: Theme.ink; width: Theme.outline }

    TextMetrics { id: measure; font: label.font; text: label.text }
    Picture { id: icon; x: 10; anchors.verticalCenter: parent.verticalCenter; size: parent.height - 10 }
    Label {
        id: label
        anchors { fill: parent; leftMargin: icon.picture === "" ? 20 : icon.width + 16; rightMargin: 18 }
        display: true
        size: Theme.body - 1
        color: Theme.textOn(pill.color)
        horizontalAlignment: Text.AlignHCenter
    }
}

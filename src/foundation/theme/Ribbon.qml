import QtQuick

// The title plate of a screen or panel.
Rectangle {
    id: ribbon

    property alias text: label.text
    property alias labelName: label.objectName
    property real maxWidth: 480

    width: Math.min(maxWidth, Math.max(240, measure.advanceWidth + 72))
    height: 58
    radius: height / 2
    color: Theme.sun
    border { color: Theme.ink; width: Theme.outline }

    TextMetrics { id: measure; font: label.font; text: label.text }
    Rectangle {
        anchors { fill: parent; margins: 7; bottomMargin: parent.height / 2; leftMargin: 16; rightMargin: 16 }
        radius: height / 2
        color: "#40FFFFFF"
    }
    Label {
        id: label
        anchors { fill: parent; leftMargin: 22; rightMargin: 22 }
        display: true
        size: Theme.large + 2
        color: Theme.textOn(ribbon.color)
        horizontalAlignment: Text.AlignHCenter
    }
}

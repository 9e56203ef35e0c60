import QtQuick

// A slider in whole steps, between its caption and its value. The controller writes `valueText`.
Item {
    id: row

    property string caption
    property string valueText: step
    property real from
    property real to
    property real stepSize: 1
    property alias value: slider.value
    property alias tone: slider.tone
    // The value at the nearest step, also while the handle is on its way.
    readonly property int step: from + Math.round((slider.value - from) / stepSize) * stepSize

    width: parent.width
    height: Theme.touch

    Label { id: name; width: 118; height: parent.height; display: true; text: row.caption }
    ImprovedSlider {
        id: slider
        objectName: "Slider"
        anchors { left: name.right; right: readout.left; margins: 10 }
        enabled: to > from
        from: row.from
        to: row.to
        snappingPercentage: row.stepSize / Math.max(1, to - from)
    }
    Well {
        id: readout
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 124
        height: 46

        Label {
            anchors { fill: parent; margins: 6 }
            display: true
            horizontalAlignment: Text.AlignHCenter
            text: row.valueText
        }
    }
}

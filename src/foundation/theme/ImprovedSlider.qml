import QtQuick

// A slider that glides to the nearest step when let go. Tapping its handle sends it to the far end.
Slider {
    id: slider

    // The step, as a fraction of the range.
    property real snappingPercentage: 0.25
    property real snapTime: 0.12
    property string currentValuePrefix
    property string currentValueSuffix
    // What a label beside the slider shows.
    readonly property string currentValueLabel: currentValuePrefix + Math.round(value) + currentValueSuffix
    property Item fadingIcon
    property bool beenDragging: false

    stepSize: snappingPercentage * (to - from)

    onGrabbed: {
        snap.stop()
        beenDragging = false
    }
    onMoved: beenDragging = true
    onDropped: {
        const snapped = Math.min(1, Math.round(position / snappingPercentage) * snappingPercentage)
        snap.to = beenDragging ? from + snapped * (to - from) : value < to ? to : from
        snap.start()
    }

    NumberAnimation { id: snap; target: slider; property: "value"; duration: slider.snapTime * 1000 }
    Binding { target: slider.fadingIcon; property: "opacity"; value: slider.position; when: slider.fadingIcon !== null }
}

import QtQuick
import QtQuick.Templates as T

// `from`, `to` and `value`. Pressing the track jumps there; pressing the handle only picks it up.
T.Slider {
    id: slider

    property color tone: Theme.leaf

    signal grabbed
    signal dropped

    implicitWidth: 300
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus

    background: Rectangle {
        y: (slider.height - height) / 2
        width: slider.width
        height: 20
        radius: 10
        color: Theme.white
        border { color: slider.enabled ? Theme.ink : Theme.slate; width: Theme.outline }

        Rectangle {
            anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.outline }
            width: slider.handle.x + slider.handle.width / 2
            radius: 7
            color: slider.enabled ? slider.tone : Theme.disabled
        }
    }
    handle: Slab {
        objectName: "Handle"
        x: slider.position * (slider.width - width)
        y: (slider.height - height) / 2
        width: 42
        height: 46
        radius: 21
        depth: 4
        tone: slider.enabled ? Theme.sun : Theme.disabled
        sunk: pointer.pressed
        focused: slider.visualFocus
    }

    MouseArea {
        id: pointer

        property real grip
        property real lastX

        function follow(x: real) {
            const fraction = Math.max(0, Math.min(1, (x - grip) / (slider.width - slider.handle.width)))
            slider.value = slider.from + fraction * (slider.to - slider.from)
            slider.moved()
        }

        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => {
            const offset = mouse.x - slider.handle.x
            const onHandle = offset >= 0 && offset <= slider.handle.width
            grip = onHandle ? offset : slider.handle.width / 2
            lastX = mouse.x
            slider.grabbed()
            if (!onHandle)
                follow(mouse.x)
        }
        onPositionChanged: mouse => {
            if (mouse.x !== lastX)
                follow(lastX = mouse.x)
        }
        onReleased: slider.dropped()
    }
}

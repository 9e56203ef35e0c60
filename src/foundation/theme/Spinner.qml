import QtQuick

// Three hopping dots: something is being waited for.
Row {
    id: spinner

    property real phase: 0
    // Each change draws the whole window: where that is costly and the wait may be long, the dots hop a few times a
    // second instead of gliding.
    property bool stepped: false

    spacing: 10
    height: 44

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite; running: spinner.visible && !spinner.stepped }
    Timer { interval: 500; repeat: true; running: spinner.visible && spinner.stepped; onTriggered: spinner.phase = (spinner.phase + 0.8) % (2 * Math.PI) }

    Repeater {
        model: [Theme.coral, Theme.sun, Theme.leaf]

        Rectangle {
            y: 20 - 20 * Math.max(0, Math.sin(spinner.phase - index * 0.8))
            width: 24
            height: 24
            radius: 12
            color: modelData
            border { color: Theme.ink; width: Theme.outline }
        }
    }
}

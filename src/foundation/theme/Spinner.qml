import QtQuick

// Three hopping dots: something is being waited for.
Row {
    id: spinner

    property real phase: 0

    spacing: 10
    height: 44

    NumberAnimation on phase { from: 0; to: 2 * Math.PI; duration: 900; loops: Animation.Infinite; running: spinner.visible }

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

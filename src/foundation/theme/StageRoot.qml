import QtQuick

// The interface camera of every scene (VarloUICamera): its panels follow a resize through this scale alone.
// Scales the canvas to the window. A wider or taller window gives the canvas more room, never bars.
Item {
    readonly property QtObject theme: Theme
    readonly property size windowSize: Qt.size(Window.width, Window.height)

    scale: Math.min(windowSize.width / 1200, windowSize.height / 720)
    transformOrigin: Item.TopLeft
    width: windowSize.width / scale
    height: windowSize.height / scale

    onScaleChanged: Theme.scale = scale
    Component.onCompleted: {
        Theme.scale = scale
        Theme.overlay = overlay
        Window.window.color = Theme.night
    }

    Item { objectName: "Scenes"; anchors.fill: parent }
    Item { id: overlay; objectName: "Overlay"; anchors.fill: parent }
}

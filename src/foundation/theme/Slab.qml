import QtQuick

// The raised, outlined block that buttons and handles are made of. Children lie on its face.
Item {
    id: slab

    default property alias content: face.data
    property color tone: Theme.sky
    property real radius: Theme.radius
    property real depth: 6
    property bool sunk: false
    property bool focused: false

    Rectangle {
        visible: slab.focused
        anchors { fill: parent; margins: -6 }
        radius: slab.radius + 6
        color: Theme.white
        border { color: Theme.ink; width: 2 }
    }
    Rectangle {
        anchors { fill: parent; topMargin: slab.sunk ? slab.depth - 1 : 0 }
        radius: slab.radius
        color: Qt.darker(slab.tone, 1.4)
        border { color: slab.enabled ? Theme.ink : Theme.slate; width: Theme.outline }

        Rectangle {
            id: face
            x: Theme.outline
            y: Theme.outline
            width: parent.width - 2 * Theme.outline
            height: slab.height - 2 * Theme.outline - slab.depth
            radius: slab.radius - Theme.outline
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.tint(slab.tone, "#38FFFFFF") }
                GradientStop { position: 0.55; color: slab.tone }
            }
        }
    }
}

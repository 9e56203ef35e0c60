import QtQuick
import QtQuick3D

// A figure that leans back, so that the steep camera sees its front instead of its crown.
Node {
    id: figure

    required property Node world
    property alias geometry: body.geometry
    property real size: 1
    property real spin: 0
    default property alias extras: leaning.data

    scale: Qt.vector3d(size, size, size)

    Node {
        id: leaning
        y: 22 * Math.sin(figure.world.lean * Math.PI / 180)
        z: y * 0.6
        eulerRotation.x: -figure.world.lean

        Toy { id: body; world: figure.world; eulerRotation.y: figure.spin }
    }
}

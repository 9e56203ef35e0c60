import QtQuick
import QtQuick3D

Model {
    required property Node world
    property real size: 1

    scale: Qt.vector3d(size, size, size)
    materials: world.paint
}

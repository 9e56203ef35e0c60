import QtQuick
import QtQuick3D

LeaningToy {
    id: pawn

    property bool shielded: false

    Model {
        visible: pawn.shielded
        y: 32
        source: "#Sphere"
        scale: Qt.vector3d(0.8, 0.9, 0.8)
        opacity: 0.45
        materials: DefaultMaterial { diffuseColor: "#7FE3FF"; lighting: DefaultMaterial.NoLighting }
    }
}

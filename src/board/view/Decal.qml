import QtQuick
import QtQuick3D

// A flat picture or text in the 3D scene, facing +Z.
Model {
    id: decal

    property alias picture: image.picture
    property alias text: label.text
    property color color: "transparent"
    property size size: Qt.size(56, 56)

    source: "#Rectangle"
    scale: Qt.vector3d(size.width / 100, size.height / 100, 1)
    materials: DefaultMaterial {
        lighting: DefaultMaterial.NoLighting
        diffuseMap: Texture {
            sourceItem: Rectangle {
                width: decal.size.width * 2
                height: decal.size.height * 2
                radius: 12
                color: decal.color

                Picture { id: image; anchors.fill: parent; ready: true }
                Label { id: label; anchors.fill: parent; display: true; size: 76; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}

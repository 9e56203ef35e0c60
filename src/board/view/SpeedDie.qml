import QtQuick
import QtQuick3D

// Its faces lie where those of an ordinary die do.
Toy {
    Repeater3D {
        model: [
            { turn: Qt.vector3d(-90, 0, 0), text: "×" },
            { turn: Qt.vector3d(0, 0, 0), picture: "Images/rollBtn" },
            { turn: Qt.vector3d(0, 90, -90), picture: "Images/places/land" },
            { turn: Qt.vector3d(0, -90, 90), picture: "Images/places/bed" },
            { turn: Qt.vector3d(0, 180, 180), text: "?" },
            { turn: Qt.vector3d(90, 0, 0), text: "+6" }
        ]

        Node {
            eulerRotation: modelData.turn

            Decal { z: 32.5; size: Qt.size(46, 46); picture: modelData.picture ?? ""; text: modelData.text ?? "" }
        }
    }
}

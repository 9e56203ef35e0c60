import QtQuick

Toy {
    property alias picture: emblem.picture

    Decal { id: emblem; y: 17.5; eulerRotation.x: -90; size: Qt.size(76, 76) }
}

import QtQuick

Toy {
    eulerRotation.x: -world.lean * 0.7
}

import QtQuick

LeaningToy {
    property alias text: amount.text

    Decal { id: amount; y: 50; z: 3.5; size: Qt.size(104, 40); color: Theme.sun }
}

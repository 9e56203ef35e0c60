import QtQuick

// A layer over the whole scene, hidden at first, that dims and blocks what lies below. Its children pop in.
FocusScope {
    id: overlay

    default property alias content: popping.data
    property bool dims: true
    // Keys, like the pointer, reach nothing that a dimming layer covers.
    readonly property bool holdsKeys: dims

    anchors.fill: parent
    visible: false

    onVisibleChanged: if (visible) popIn.restart()

    Rectangle { anchors.fill: parent; color: Theme.veil; visible: overlay.dims }
    MouseArea {
        anchors.fill: parent
        enabled: overlay.dims
        hoverEnabled: true
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
    Item { id: popping; anchors.fill: parent }
    NumberAnimation { id: popIn; target: popping; property: "scale"; from: 0.9; to: 1; duration: 160; easing.type: Easing.OutBack }
}

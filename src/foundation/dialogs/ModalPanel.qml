import QtQuick

// A titled, closable panel in the middle of a dimmed scene. Its controller is a ModalPanel.
Overlay {
    id: modal

    default property alias body: body.data
    property alias panel: panel
    property alias title: panel.title
    // A request is out: the body fades and takes no taps.
    property bool busy: false

    onVisibleChanged: if (!visible) focus = false

    content: Panel {
        id: panel
        objectName: "YellowPanel"
        anchors { centerIn: parent; verticalCenterOffset: 12 }
        closable: true

        Item { id: body; anchors.fill: parent; opacity: modal.busy ? 0.35 : 1 }
        MouseArea {
            anchors.fill: parent
            visible: modal.busy

            Spinner { anchors.centerIn: parent }
        }
    }
}

import QtQuick

Overlay {
    objectName: "InventoryPanel"

    Panel {
        anchors.centerIn: parent
        width: 860
        height: Math.min(560, list.contentHeight + topPadding + padding + 24)
        hasTitle: true
        closable: true

        Well {
            anchors.fill: parent

            ScrollList { id: list; anchors.fill: parent; anchors.margins: 12; holderName: "ContentImage"; columns: 6 }
        }
        Picture { objectName: "PawnImage"; x: 10; y: -92; size: 86 }
    }
}

import QtQuick

RingPanel {
    property alias text: hint.text

    objectName: "SelectionPanel"
    anchors.verticalCenterOffset: -24
    width: 420
    height: 150
    hasTitle: true
    closable: true

    Label { id: hint; anchors.fill: parent; font.weight: Font.Bold; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter }
}

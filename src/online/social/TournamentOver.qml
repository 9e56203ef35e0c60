import QtQuick

ModalPanel {
    id: over

    title: qsTr("RANKINGS")
    panel { width: 900; height: Math.min(over.height - 76, list.contentHeight + 190) }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 16

        Picture { size: 104; picture: "Images/player/cup" }
        Label { height: 104; display: true; size: Theme.title; text: qsTr("The tournament is over") }
    }
    ScrollList { id: list; objectName: "Content"; holderName: "HolderImage"; anchors { fill: parent; topMargin: 116 } spacing: 6 }
}

import QtQuick

ModalPanel {
    objectName: "ExtrasPanel"
    title: qsTr("EXTRAS")
    panel { width: 620; height: 526 }

    Column { objectName: "Holder"; width: parent.width; spacing: 10 }
    CoinTag { objectName: "CoinsText"; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom } }
}

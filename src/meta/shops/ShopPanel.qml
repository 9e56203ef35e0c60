import QtQuick

// The frame of a shop, with the balance on its top edge.
ModalPanel {
    title: qsTr("EXTRAS")

    CoinTag { objectName: "CoinsText"; x: 12; y: -61 }
}

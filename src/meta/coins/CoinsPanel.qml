import QtQuick

ModalPanel {
    objectName: "CoinsPanel"
    title: qsTr("EXTRAS")
    panel { width: 620; height: 420 }

    Column {
        width: parent.width
        spacing: 20

        Well {
            width: parent.width
            height: 170

            Row {
                anchors.centerIn: parent
                spacing: 24

                Picture { size: 140; picture: "Images/places/coins" }
                Label { objectName: "CoinsText"; height: 140; display: true; size: 64 }
            }
        }
        InputField { objectName: "CodeInputField"; width: parent.width; height: 64; maximumLength: 64; placeholderText: qsTr("Promo code") }
        Button { objectName: "BuyButton"; width: parent.width; height: 76; tone: Theme.leaf; glyph: "gift"; text: qsTr("APPLY PROMO CODE") }
    }
}

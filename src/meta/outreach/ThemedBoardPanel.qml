import QtQuick

PromoFrame {
    objectName: "ThemedBoardPanel"
    buttons: Button { objectName: "OkButton"; tone: Theme.leaf; text: qsTr("OK") }
}

import QtQuick

ModalPanel {
    component Step: Row {
        property alias number: digit.text
        property alias text: label.text

        spacing: 14

        Pill { id: digit; width: 56; height: 56; color: Theme.sky }
        Label { id: label; width: 660; height: 56; size: Theme.body - 1; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignLeft }
    }

    objectName: "CastPanel"
    title: qsTr("WATCH ON TV")
    panel { width: 780; height: 500 }

    Column {
        spacing: 14

        Label { width: 730; height: 66; display: true; wrapMode: Text.WordWrap; text: qsTr("To play Varlo with family and watch on your TV, follow these steps") + ":" }
        Step { number: "1"; text: qsTr("Download Steam version of Varlo on your PC") }
        Step { number: "2"; text: qsTr("Connect your PC to your TV and open Varlo in your TV screen") }
        Step { number: "3"; text: qsTr("On the first Varlo screen, tap the 'TV Cast' icon and enter the following code") + ":" }
    }
    Well {
        anchors.bottom: parent.bottom
        width: 450
        height: 116

        Label { objectName: "CodeText"; anchors.fill: parent; display: true; size: 68; font.letterSpacing: 6; horizontalAlignment: Text.AlignHCenter }
    }
    Button { objectName: "DownloadButton"; anchors { right: parent.right; bottom: parent.bottom; bottomMargin: 20 } width: 260; height: 76; glyph: "link"; textSize: Theme.body; text: qsTr("DOWNLOAD") }
}

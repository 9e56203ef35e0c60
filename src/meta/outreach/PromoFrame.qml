import QtQuick

// A picture, a message and a row of buttons.
ModalPanel {
    property alias buttons: buttons.data

    title: qsTr("PROMO")
    panel { width: 780; height: column.height + 68 }

    Column {
        id: column
        width: parent.width
        spacing: 18

        Picture {
            objectName: "Image"
            visible: picture !== ""
            width: parent.width
            height: 290

            TapArea { objectName: "ImageLink"; anchors.fill: parent }
        }
        ScrollList {
            width: parent.width + 16
            height: Math.min(160, contentHeight)

            Paragraph { objectName: "MessageText"; width: parent.width; size: Theme.large - 1; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
        }
        Row { id: buttons; anchors.horizontalCenter: parent.horizontalCenter; spacing: 16 }
    }
}

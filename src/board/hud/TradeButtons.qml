import QtQuick

RingPanel {
    objectName: "TradeButtons"
    height: partners.height + topPadding + padding
    title: qsTr("Trade with")
    closable: true

    Grid { id: partners; objectName: "Partners"; anchors.horizontalCenter: parent.horizontalCenter; columns: 2; spacing: 10 }
}

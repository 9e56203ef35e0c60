import QtQuick

Well {
    id: row

    property alias date: date.text
    property alias duration: duration.text
    property alias players: players.text
    property bool finished
    property bool won

    component Mark: Column {
        property alias text: caption.text
        property bool holds

        width: 80
        y: 12

        Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 36; picture: "Images/stats/" + (parent.holds ? "yes" : "no") }
        Label { id: caption; width: parent.width; height: 24; size: 16; horizontalAlignment: Text.AlignHCenter }
    }

    width: parent.cellWidth
    height: Math.max(84, players.height + 20)

    Label { id: date; objectName: "DateText"; x: 12; y: 12; width: 150; height: 30; size: Theme.small - 1; font.weight: Font.Bold }
    Label { id: duration; objectName: "DurationText"; x: 12; y: 42; width: 150; height: 28; size: Theme.small - 1 }
    Paragraph { id: players; objectName: "VSText"; x: 172; y: 10; width: 158; size: Theme.small - 1 }
    Mark { x: row.width - 168; holds: row.finished; text: qsTr("Finished") }
    Mark { x: row.width - 86; holds: row.won; text: qsTr("Victory") }
}

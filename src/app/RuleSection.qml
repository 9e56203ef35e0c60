import QtQuick

Well {
    property alias heading: heading.text
    property alias text: body.text
    property alias picture: icon.picture

    width: parent.cellWidth
    height: Math.max(icon.height, words.height) + 24

    Picture { id: icon; x: 16; anchors.verticalCenter: parent.verticalCenter; size: 84 }
    Column {
        id: words
        anchors { left: icon.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }

        // On the side where its paragraph begins, which follows the script.
        Label { id: heading; objectName: "Heading"; width: parent.width; height: 36; display: true; size: Theme.body + 2; horizontalAlignment: body.effectiveHorizontalAlignment }
        Paragraph { id: body; objectName: "Text"; width: parent.width; size: Theme.body - 1 }
    }
}

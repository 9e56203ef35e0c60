import QtQuick

// Stands where a list has no rows, and says why.
Column {
    property alias picture: icon.picture
    property alias text: note.text

    width: Math.min(560, parent.width - 40)
    spacing: Theme.gap

    Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; size: 104 }
    Paragraph { id: note; width: parent.width; color: Theme.inkSoft; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
}

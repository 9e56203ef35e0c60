import QtQuick

// The guide says something.
Rectangle {
    property alias text: words.text
    property real footer: 0

    width: 500
    height: Math.max(96, words.height + 28) + footer
    radius: 22
    color: Theme.white
    border { color: Theme.ink; width: 4 }

    Picture { x: 6; y: 4; size: 88; picture: "Images/ui/guide" }
    Paragraph { id: words; x: 98; y: Math.max(14, (96 - height) / 2); width: parent.width - 114; size: Theme.body - 2; font.weight: Font.Bold }
}

import QtQuick
import Varlo.Platform

// The one text type. It shows its text literally, and shrinks it when it does not fit the size it was given. Chinese
// and Japanese lines break between words only.
Text {
    // The chunky face of titles, buttons and amounts.
    property bool display: false
    property int size: Theme.body

    textFormat: Text.PlainText
    color: Theme.ink
    font.family: display ? Theme.displayFamily : Theme.bodyFamily
    font.weight: display ? Font.ExtraBold : Font.Normal
    font.pixelSize: Math.round(size * Theme.scriptScale)
    fontSizeMode: Text.Fit
    minimumPixelSize: Math.min(size, 13)
    elide: Text.ElideRight
    // Layouts are not mirrored, so a line stays beside its picture in any script. Paragraphs follow their script.
    horizontalAlignment: wrapMode === Text.NoWrap ? Text.AlignLeft : undefined
    verticalAlignment: Text.AlignVCenter

    WholeWords {}
}

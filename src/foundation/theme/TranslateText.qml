import QtQuick

// A caption in the display face that follows the language.
Label {
    property string keyText
    property bool makeUppercase: false

    display: true
    text: keyText === "" ? "" : qsTr(keyText)
    font.capitalization: makeUppercase ? Font.AllUppercase : Font.MixedCase
}

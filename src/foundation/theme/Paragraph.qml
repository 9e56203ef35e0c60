import QtQuick

// Running text: give it a width and it takes the height it needs.
Label {
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
}

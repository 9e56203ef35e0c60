import QtQuick

// A paragraph with coloured passages, filled through Ui::Markup. `text` is the same without the colours.
Item {
    property string text
    property alias markup: styled.text
    property alias label: styled

    implicitHeight: styled.implicitHeight

    Paragraph { id: styled; width: parent.width; textFormat: Text.StyledText }
}

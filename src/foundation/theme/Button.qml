import QtQuick
import QtQuick.Templates as T

// The one button: a label, an icon, or both. `glyph` names a white symbol, `picture` any other resource.
T.Button {
    id: button

    property color tone: Theme.sky
    property string glyph
    property string picture: glyph === "" ? "" : "Images/icons/" + glyph
    property int textSize: Theme.large - 2
    property real iconSize: Math.min(width, height) * 0.54
    property real radius: Theme.radius
    // Icon above the label instead of beside it.
    property bool stacked: false
    property real trailingSpace: 0

    readonly property bool hasIcon: picture !== ""
    readonly property bool hasText: text !== ""

    implicitWidth: 220
    implicitHeight: 64
    focusPolicy: Qt.TabFocus
    hoverEnabled: true

    Keys.onReturnPressed: clicked()
    Keys.onEnterPressed: clicked()

    background: Slab {
        tone: !button.enabled ? Theme.disabled : button.hovered ? Qt.tint(button.tone, "#20FFFFFF") : button.tone
        radius: button.radius
        sunk: button.down
        focused: button.visualFocus

        ButtonIconDisabler {
            id: icon
            objectName: "IconImage"
            holderButton: button
            picture: button.picture
            size: button.iconSize
            x: button.hasText && !button.stacked ? Theme.gap : (parent.width - width) / 2
            y: button.hasText && button.stacked ? 5 : (parent.height - height) / 2
        }
        ButtonPressTextDown {
            objectName: "Text"
            btn: button
            text: button.text
            size: button.textSize
            font.capitalization: button.font.capitalization
            wrapMode: Text.WordWrap
            anchors {
                fill: parent
                leftMargin: button.stacked ? 4 : button.hasIcon ? icon.x + icon.width + 6 : Theme.gap
                rightMargin: button.stacked ? 4 : Theme.gap + button.trailingSpace
                topMargin: button.stacked ? icon.y + icon.height : 0
            }
        }
    }
}

import QtQuick

// The root of every scene: backdrop, optional title and "BackButton", and the scene's dialogs on top.
FocusScope {
    id: screen

    default property alias content: content.data
    property string title
    property bool hasBackButton: title !== ""
    property bool hasBackdrop: true
    // Where content that must clear the title begins.
    readonly property int contentTop: 96
    readonly property alias dialogOpen: popups.open
    property alias dialogKeepsClearOf: popups.keepClear

    anchors.fill: parent
    focus: true

    Picture {
        anchors.fill: parent
        picture: screen.hasBackdrop ? "Images/ui/backdrop" : ""
        fillMode: Image.PreserveAspectCrop
        verticalAlignment: Image.AlignBottom
        sourceSize: Qt.size(0, Math.ceil(Math.max(height, width * 9 / 16) * Theme.scale / 90) * 90)
    }
    RoundButton {
        objectName: screen.hasBackButton ? "BackButton" : ""
        visible: screen.hasBackButton
        x: Theme.margin
        y: 16
        size: 64
        glyph: "back"
        tone: Theme.coral
    }
    Ribbon {
        visible: screen.title !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        maxWidth: 560
        text: screen.title
        labelName: visible ? "ScreenTitle" : ""
    }
    Item { id: content; anchors.fill: parent }
    PopupManager { id: popups }
}

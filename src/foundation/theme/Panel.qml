import QtQuick

// The one panel. With a title it has a "TitleText" on its top edge, which sticks out by 30; when closable, a
// "CloseImage" button. Children lie inside the padding. Taps do not fall through it.
Item {
    id: panel

    default property alias content: inside.data
    property string title
    // For a title that the controller writes into "TitleText".
    property bool hasTitle: title !== ""
    property color titleTone: Theme.sun
    property color color: Theme.cream
    property bool closable: false
    property real padding: Theme.margin
    readonly property real topPadding: hasTitle ? 44 : padding

    Rectangle {
        anchors { fill: parent; topMargin: 10; bottomMargin: -10 }
        radius: sheet.radius
        color: Theme.shadow
    }
    Rectangle {
        id: sheet
        anchors.fill: parent
        radius: 26
        color: panel.color
        border { color: Theme.ink; width: 4 }

        MouseArea { anchors.fill: parent }
    }
    Item {
        id: inside
        anchors { fill: parent; margins: panel.padding; topMargin: panel.topPadding }
    }
    Ribbon {
        visible: panel.hasTitle
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
        maxWidth: panel.width - (panel.closable ? 110 : 40)
        color: panel.titleTone
        text: panel.title
        labelName: panel.hasTitle ? "TitleText" : ""
    }
    Loader {
        active: panel.closable
        anchors { horizontalCenter: parent.right; verticalCenter: parent.top; horizontalCenterOffset: -14; verticalCenterOffset: 12 }
        sourceComponent: RoundButton { objectName: "CloseImage"; glyph: "close"; tone: Theme.coral }
    }
}

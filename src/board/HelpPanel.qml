import QtQuick

// A help note beside the control it talks about, pointing at it. Without a target it stands in the middle.
Item {
    id: help

    property Item target
    // "above", "below", "left" or "right".
    property string side
    property alias text: note.text
    property bool hasOK
    property bool dark
    property rect spot
    // A line of the window that the note stays above, so as not to hide what lies below it; none when negative.
    property real keepAbove: -1
    readonly property real ceiling: keepAbove < 0 ? height : mapFromItem(null, 0, keepAbove).y

    readonly property bool sideways: side === "left" || side === "right"
    readonly property point tip: Qt.point(side === "left" ? spot.x : spot.x + spot.width * (side === "right" ? 1 : 0.5),
                                          side === "above" ? spot.y : spot.y + spot.height * (side === "below" ? 1 : 0.5))

    function follow() {
        if (target)
            spot = target.mapToItem(help, 0, 0, target.width, target.height)
    }
    function within(position: real, length: real, room: real): real {
        return Math.max(6, Math.min(position, room - length - 6))
    }

    anchors.fill: parent
    opacity: 0

    // Panels pop in, and windows are resized.
    Timer { interval: 50; repeat: true; running: true; triggeredOnStart: true; onTriggered: help.follow() }
    Rectangle { anchors.fill: parent; color: Theme.veil; visible: help.dark }
    HelpNote {
        id: note
        objectName: "Note"
        width: text.length > 200 ? 900 : text.length > 140 ? 680 : 520
        footer: help.hasOK ? 72 : 0
        x: help.within(!help.target ? (help.width - width) / 2 : help.side === "left" ? help.tip.x - width - 34 : help.side === "right" ? help.tip.x + 34 : help.tip.x - width / 2, width, help.width)
        y: Math.min(help.ceiling - height - 8, help.within(!help.target ? (help.height - height) / 2 : help.sideways ? help.tip.y - height / 2 : help.side === "above" ? help.tip.y - height - 34 : help.tip.y + 34, height, help.height))

        Button { objectName: "Button"; x: (parent.width - width) / 2; y: parent.height - 78; width: 180; tone: Theme.leaf; visible: help.hasOK; text: qsTr("OK") }
    }
    Item {
        x: help.tip.x
        y: help.tip.y
        visible: help.target !== null
        rotation: ({ above: 0, right: 90, below: 180, left: 270 })[help.side] ?? 0

        Picture { objectName: "Pointer"; x: -24; y: -46; size: 48; picture: "Images/wheel/pointer" }
    }
}

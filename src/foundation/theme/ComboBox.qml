import QtQuick

// A choice from a list. `options` holds texts or { text, picture } records; `activated` follows the player's pick.
Button {
    id: combo

    property var options: []
    property int currentIndex: 0
    property bool open: false

    signal activated(int index)

    function textOf(option) { return option?.text ?? option ?? "" }
    function pictureOf(option) { return option?.picture ?? "" }
    function choose(index) {
        open = false
        currentIndex = index
        activated(index)
    }

    implicitHeight: Theme.touch
    tone: Theme.white
    textSize: Theme.body - 2
    text: textOf(options[currentIndex])
    picture: pictureOf(options[currentIndex])
    trailingSpace: 36

    onClicked: open = !open
    onVisibleChanged: open = false
    Keys.onUpPressed: choose(Math.max(0, currentIndex - 1))
    Keys.onDownPressed: choose(Math.min(options.length - 1, currentIndex + 1))

    Rectangle {
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter; verticalCenterOffset: combo.down ? 2 : -3 }
        width: 30
        height: 30
        radius: 15
        color: combo.enabled ? Theme.sky : Theme.slate

        Picture { anchors.centerIn: parent; size: 20; picture: "Images/icons/chevron_down" }
    }

    // The list opens above the whole scene, so that nothing clips or covers it.
    Loader {
        parent: Theme.overlay
        anchors.fill: parent
        active: combo.open
        onLoaded: item.forceActiveFocus()

        sourceComponent: MouseArea {
            objectName: "ComboList"
            onPressed: combo.open = false
            Keys.onEscapePressed: combo.open = false

            Rectangle {
                readonly property point below: combo.mapToItem(parent, 0, combo.height + 4)

                x: below.x
                y: Math.min(below.y, parent.height - height - Theme.gap)
                width: combo.width
                height: Math.min(combo.options.length, 7.5) * 52 + 16
                radius: Theme.radius
                border { color: Theme.ink; width: Theme.outline }

                ScrollList {
                    anchors { fill: parent; margins: 8 }
                    spacing: 0

                    Repeater {
                        model: combo.options

                        TapArea {
                            objectName: "Option" + index
                            width: parent.width
                            height: 52
                            hoverEnabled: true
                            onClicked: combo.choose(index)

                            Well {
                                anchors.fill: parent
                                radius: 10
                                color: index === combo.currentIndex ? Theme.sun : parent.containsMouse ? Theme.sand : "transparent"
                            }
                            Picture { id: icon; x: 8; y: 8; size: 36; picture: combo.pictureOf(modelData) }
                            Label {
                                anchors { fill: parent; leftMargin: icon.picture === "" ? 14 : 54; rightMargin: 8 }
                                display: true
                                size: combo.textSize
                                text: combo.textOf(modelData)
                            }
                        }
                    }
                }
            }
        }
    }
}

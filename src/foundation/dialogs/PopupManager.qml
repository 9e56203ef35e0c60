import QtQuick

Item {
    readonly property bool open: popupPanel.visible
    // A panel of the scene's that must stay readable, in a layer that fills the screen: a dialog opened with it stands
    // to its right and leaves it usable, where the room there takes its widest button. Elsewhere it covers the panel.
    property Item keepClear: null
    readonly property bool isBeside: keepClear !== null && keepClear.visible &&
                                     dialog.roomBeside >= buttons.widest + 2 * dialog.padding

    objectName: "PopupManager"
    anchors.fill: parent
    z: 100

    Item { objectName: "ModalPanelHolder"; anchors.fill: parent; visible: false }

    Overlay {
        objectName: "ModalMessage"

        Panel {
            anchors.centerIn: parent
            width: 640
            height: 150

            Label {
                objectName: "Text"
                anchors.fill: parent
                display: true
                size: Theme.large
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Overlay {
        id: popupPanel
        objectName: "PopupPanel"
        dims: !isBeside

        // Who asks, where a screen has a character for it.
        Item {
            objectName: "Speaker"
            anchors { right: dialog.left; bottom: dialog.bottom; rightMargin: -30; bottomMargin: -30 }
            z: 1
        }
        Panel {
            id: dialog

            readonly property real besideX: keepClear ? keepClear.x + keepClear.width + Theme.margin : 0
            readonly property real roomBeside: parent.width - besideX - Theme.margin

            objectName: "Box"
            anchors.verticalCenter: parent.verticalCenter
            x: isBeside ? besideX : (parent.width - width) / 2
            width: isBeside ? roomBeside : Math.max(660, buttons.rowWidth + 2 * padding)
            height: column.height + 2 * padding
            padding: 34

            Column {
                id: column
                width: parent.width
                spacing: 26

                ScrollList {
                    width: parent.width + 16
                    height: Math.min(420, contentHeight)

                    MarkupLabel {
                        objectName: "Message"
                        width: parent.width
                        label { size: Theme.large - 1; horizontalAlignment: Text.AlignHCenter; font.weight: Font.Bold }
                    }
                }
                InputField { objectName: "InputField"; width: parent.width }
                // The answers stand one above the other where a row of them would be wider than the dialog.
                Grid {
                    id: buttons

                    readonly property real rowWidth: {
                        let sum = -columnSpacing
                        for (let i = 0; i < children.length; ++i)
                            sum += children[i].width + columnSpacing
                        return Math.max(0, sum)
                    }
                    readonly property real widest: {
                        let most = 0
                        for (let i = 0; i < children.length; ++i)
                            most = Math.max(most, children[i].width)
                        return most
                    }

                    objectName: "Buttons"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: rowWidth <= column.width ? Math.max(1, children.length) : 1
                    horizontalItemAlignment: Grid.AlignHCenter
                    columnSpacing: 20
                    rowSpacing: 14
                }
            }
        }
    }
}

import QtQuick

// Every control of the theme on one panel, for varlo-shots and the tests of the controls.
Overlay {
    visible: true

    Panel {
        anchors.centerIn: parent
        width: 1060
        height: 580
        title: "Varlo"
        closable: true

        Flow {
            anchors.fill: parent
            spacing: 22

            Button { objectName: "Button"; text: qsTr("Yes"); tone: Theme.leaf }
            Button { text: qsTr("Rules"); glyph: "help"; down: true }
            Button { objectName: "Disabled"; text: qsTr("No"); glyph: "lock"; enabled: false }
            Button { text: qsTr("OK"); tone: Theme.sun; width: 110; Component.onCompleted: forceActiveFocus(Qt.TabFocusReason) }
            Button { text: qsTr("Player"); glyph: "build"; stacked: true; width: 110; height: 84; iconSize: 38; textSize: Theme.small; tone: Theme.tangerine }
            ImprovedSlider { id: slider; objectName: "Slider"; width: 420; from: 1000; to: 3000; value: 1500; currentValuePrefix: "$" }
            Label { objectName: "SliderLabel"; width: 100; height: Theme.touch; display: true; text: slider.currentValueLabel }
            ImprovedToggle { objectName: "Toggle" }
            ImprovedToggle { checked: true }
            ToggleButtonMono {
                objectName: "ToggleButton"
                width: 64
                closeParentOnClick: false
                mainState: "Images/icons/sound"
                selectedState: "Images/icons/sound_off"
            }
            Avatar { objectName: "Avatar" }
            ComboBox { objectName: "Combo"; width: 280; options: ["ball", "horse", "palm"].map(id => ({ text: id, picture: "Images/pawns/" + id })) }
            InputField { objectName: "Input"; placeholderText: qsTr("Player") }
            CheckBox { text: qsTr("Rules"); checked: true; width: 150 }
            Spinner {}
            Well {
                width: 700
                height: 220

                ScrollList {
                    anchors { fill: parent; margins: Theme.gap }
                    holderName: "Rows"
                    columns: 2

                    Repeater {
                        model: 16

                        TapArea {
                            objectName: "Row" + index
                            width: parent.cellWidth
                            height: Theme.touch

                            Well { anchors.fill: parent; color: Theme.white }
                            ProgressBar { anchors.centerIn: parent; fillAmount: index / 8 }
                            Picture { objectName: "CheckmarkImage"; picture: "Images/stats/yes"; visible: index === 1 }
                            Picture { objectName: "WatchImage"; picture: "Images/busy"; visible: false }
                        }
                    }
                }
            }
            Paragraph { objectName: "TourStartsText"; width: 280; text: qsTr("You lost, but wait to see your rankings. Top players all win something") }
        }
    }
}

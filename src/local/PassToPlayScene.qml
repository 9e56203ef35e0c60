import QtQuick

SetupScreen {
    seatsSpacing: 6
    rules.hasFastGame: false
    buttons: [ResumeButton {}, StartButton {}]

    SeatsForm {}
    SliderRow { objectName: "RobotsNumSlider"; caption: qsTr("Robots"); from: 0; to: 1; tone: Theme.tangerine }
    Grid {
        id: names
        objectName: "InputsHolder"
        width: parent.width
        topPadding: 4
        columns: 2
        spacing: 8

        Repeater {
            model: 8

            InputField {
                id: field

                property color teamColor

                objectName: "Name" + (index + 1) + "InputField"
                width: (names.width - names.spacing) / 2
                height: 54
                leftPadding: 54
                maximumLength: 20
                placeholderText: qsTr("Player") + " " + (index + 1)

                Rectangle {
                    anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                    width: 38
                    height: 38
                    radius: 19
                    color: field.teamColor
                    border { color: Theme.ink; width: 2 }

                    Picture { anchors.centerIn: parent; size: 24; picture: field.enabled ? "Images/icons/user" : "Images/icons/robot" }
                }
            }
        }
    }
}

import QtQuick

SetupScreen {
    buttons: [ResumeButton {}, StartButton {}]

    NameRow {}
    SeatsForm {}
    SliderRow { objectName: "RobotsSlider"; caption: qsTr("Robots"); from: 0; to: 3; tone: Theme.tangerine }

    // The table at a glance.
    Well {
        id: lineUp

        property int numPlayers

        objectName: "LineUp"
        width: parent.width
        height: 156

        Grid {
            anchors.centerIn: parent
            columns: lineUp.numPlayers > 4 ? Math.ceil(lineUp.numPlayers / 2) : lineUp.numPlayers
            columnSpacing: 18
            rowSpacing: 6

            Repeater {
                model: lineUp.numPlayers

                Picture {
                    size: lineUp.numPlayers > 4 ? 68 : 100
                    picture: index === 0 ? "Images/player/defaultAvatar" : "Images/ui/mode_solo"
                }
            }
        }
    }
}

import QtQuick

Overlay {
    id: roulette

    // "choosing", "waiting", "spinning", "fire" or "luck".
    property string stage
    property string pattern: "100000"
    property real angle
    readonly property bool choosing: stage === "choosing"
    readonly property int loaded: pattern.split("1").length - 1

    objectName: "RussianRoulettePanel"

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 10 }
        width: 900
        height: 520
        title: qsTr("RUSSIAN ROULETTE")
        titleTone: Theme.coral

        Rectangle {
            id: barrel
            x: 10
            y: 40
            width: 400
            height: 400
            radius: 200
            color: Theme.slate
            border { color: Theme.ink; width: 6 }
            rotation: roulette.choosing || roulette.stage === "waiting" ? 0 : roulette.angle

            Rectangle { anchors.centerIn: parent; width: 70; height: 70; radius: 35; color: Theme.sun; border { color: Theme.ink; width: 5 } }
            Repeater {
                model: 6

                TapArea {
                    objectName: "Barrel" + index
                    x: 145 + 126 * Math.sin(index * Math.PI / 3)
                    y: 145 - 126 * Math.cos(index * Math.PI / 3)
                    width: 110
                    height: 110
                    enabled: roulette.choosing && index > 0

                    Rectangle {
                        readonly property bool full: roulette.pattern[index] === "1"

                        anchors.fill: parent
                        radius: 55
                        color: full ? Theme.coral : Theme.night
                        border { color: Theme.ink; width: 5 }

                        Picture { anchors.centerIn: parent; size: parent.full ? 64 : 40; opacity: parent.full ? 1 : 0.5; picture: parent.full ? "Images/icons/star" : roulette.choosing ? "Images/icons/plus" : "" }
                    }
                }
            }
        }
        Picture { anchors.horizontalCenter: barrel.horizontalCenter; size: 66; picture: "Images/wheel/pointer" }
        Column {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 400
            spacing: 14

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 220
                visible: !roulette.choosing
                picture: roulette.stage === "fire" ? "Images/places/bankrupt" : roulette.stage === "luck" ? "Images/places/bag" : "Images/places/roulette"
            }
            Label { width: parent.width; visible: roulette.choosing; display: true; size: Theme.title; horizontalAlignment: Text.AlignHCenter; text: qsTr("CHOOSE RISK") }
            Paragraph { width: parent.width; visible: roulette.choosing; size: Theme.body - 2; horizontalAlignment: Text.AlignHCenter; text: qsTr("Tap chambers to load them. If the barrel stops on a loaded one, you are out of the game") }
            Pill { objectName: "WinAmountText"; anchors.horizontalCenter: parent.horizontalCenter; height: 58; maxWidth: 400; size: Theme.large; color: Theme.sun; visible: roulette.stage !== "fire" }
            Button { objectName: "ShootButton"; width: parent.width; height: 76; visible: roulette.choosing; tone: ["#FFDBDB", "#EAACAC", "#DD8181", "#DB5F5F", "#EE0000"][roulette.loaded - 1]; text: qsTr("SHOOT") }
            Button { objectName: "SkipButton"; width: parent.width; height: 76; visible: roulette.choosing; text: qsTr("NO THANKS") }
        }
    }
}

import QtQuick

Overlay {
    id: wheel

    property real angle
    property real bend
    property real power
    property int result: -1
    property string resultText
    property bool happy

    objectName: "WheelOfFortunePanel"

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 10 }
        width: 980
        height: 630
        title: qsTr("WHEEL OF FORTUNE")

        Picture {
            id: rotor
            objectName: "RotorImage"
            y: 16
            size: 550
            picture: "Images/wheel/disc"
            rotation: wheel.angle

            Repeater {
                model: 16

                Item {
                    anchors.fill: parent
                    rotation: index * 22.5

                    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 48; size: 68; picture: "Images/wheel/slot" + index; scale: index === wheel.result ? 1.3 : 1 }
                }
            }
            Item {
                objectName: "CenterWinImage"
                anchors.fill: parent
                rotation: wheel.result * 22.5

                Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: 28; width: 108; height: 108; radius: 54; color: "transparent"; border { color: Theme.white; width: 7 } }
            }
        }
        Picture {
            objectName: "ArrowImage"
            anchors.horizontalCenter: rotor.horizontalCenter
            y: -10
            size: 66
            picture: "Images/wheel/pointer"
            transformOrigin: Item.Top
            rotation: -37 * wheel.bend
        }
        Column {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            width: 350
            spacing: 18

            Picture { anchors.horizontalCenter: parent.horizontalCenter; size: 190; picture: wheel.result < 0 ? "Images/ui/guide" : "Images/wheel/slot" + wheel.result }
            Label {
                width: parent.width
                height: 130
                display: true
                size: Theme.large
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                color: wheel.result < 0 ? Theme.ink : wheel.happy ? "#16743B" : "#C8202C"
                text: wheel.result >= 0 ? wheel.resultText : spin.visible ? qsTr("Hold SPIN to wind the wheel up, then let go") : ""
            }
            ProgressBar { width: parent.width; height: 26; tone: Theme.tangerine; fillAmount: wheel.power / 100; visible: spin.visible }
            Button { id: spin; objectName: "SpinButton"; width: parent.width; height: 96; tone: Theme.leaf; textSize: Theme.title + 4; text: qsTr("SPIN") }
        }
    }
}

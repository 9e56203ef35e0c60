import QtQuick

RingPanel {
    id: panel

    property int first: 1
    property int second: 1

    component Choice: Button {
        property var faces

        width: 30 + 74 * faces.length
        height: 110
        tone: Theme.sky

        Row {
            anchors { centerIn: parent; verticalCenterOffset: parent.down ? 2 : -3 }

            Repeater { model: parent.parent.faces; Picture { size: 74; picture: "Images/dices/dice" + modelData } }
        }
    }

    objectName: "ChooseDicePanel"
    height: 210
    title: qsTr("CHOOSE DICE")

    Row {
        anchors.centerIn: parent
        spacing: 16

        Choice { objectName: "Dice1"; faces: [panel.first] }
        Choice { objectName: "Dice2"; faces: [panel.second]; visible: panel.first !== panel.second }
        Choice { objectName: "DiceSum"; faces: [panel.second, panel.first]; tone: Theme.leaf }
    }
    ProgressBar { objectName: "GreenBarImage"; anchors.top: parent.bottom; width: parent.width; height: 12 }
}

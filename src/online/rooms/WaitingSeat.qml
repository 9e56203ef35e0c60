import QtQuick

// One seat of the waiting room.
Well {
    id: seat

    required property int number
    property string nickname
    property bool taken
    property bool isRobot
    property bool hasTeams
    property bool choosesTeam
    property int numTeams: 4

    objectName: "Player" + number
    width: parent.width
    visible: false
    color: taken ? Theme.white : Theme.sand

    Picture {
        id: face
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        size: parent.height - 10
        opacity: seat.taken ? 1 : 0.25
        picture: seat.isRobot ? "Images/ui/mode_solo" : "Images/player/defaultAvatar"
    }
    Label {
        objectName: "Text"
        anchors { left: face.right; right: seat.hasTeams ? team.left : parent.right; margins: 12 }
        height: parent.height
        display: seat.taken
        color: seat.taken ? Theme.ink : Theme.inkSoft
        text: seat.taken ? seat.nickname : qsTr("Player") + " " + seat.number + ": "
    }
    ComboBox {
        id: team
        objectName: "Team"
        anchors { right: parent.right; rightMargin: 4; verticalCenter: parent.verticalCenter }
        width: 220
        height: 50
        iconSize: 34
        visible: seat.hasTeams
        // It keeps its colours while it only shows the creator's choice.
        focusPolicy: cover.visible ? Qt.NoFocus : Qt.TabFocus
        options: [1, 2, 3, 4].slice(0, seat.numTeams).map(id => ({ text: qsTr("Team") + " " + id, picture: "Images/teams/team" + id }))

        MouseArea { id: cover; objectName: "DisabledImage"; anchors.fill: parent; hoverEnabled: true; visible: !(seat.choosesTeam && seat.taken) }
    }
}

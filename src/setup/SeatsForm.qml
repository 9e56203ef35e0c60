import QtQuick

// How many play: everyone for themselves, or in teams.
Column {
    id: form

    property bool isTeams: false

    objectName: "TeamsTabs"
    width: parent.width
    spacing: 6

    Row {
        spacing: Theme.gap

        Tab { objectName: "PlayersTabBtn"; width: (form.width - Theme.gap) / 2; glyph: "user"; text: qsTr("Players"); current: !form.isTeams }
        Tab { objectName: "TeamsTabBtn"; width: (form.width - Theme.gap) / 2; glyph: "users"; text: qsTr("Teams"); current: form.isTeams }
    }
    SliderRow { objectName: "PlayersSlider"; visible: !form.isTeams; caption: qsTr("Players"); from: 2; to: 8; value: 3 }
    SliderRow { objectName: "TeamsSlider"; visible: form.isTeams; caption: qsTr("Teams"); from: 2; to: 4; value: 2; valueText: step + " vs " + step }
}

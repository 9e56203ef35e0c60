import QtQuick

TournamentCard {
    dateCaption: qsTr("Date end")
    height: 164 + (places.height > 0 ? places.height + 12 : 0)

    Item {
        objectName: "Players"
        anchors { fill: parent; topMargin: 164; leftMargin: 12; rightMargin: 12 }

        Column { id: places; objectName: "HolderImage"; width: parent.width; spacing: 4 }
    }
}

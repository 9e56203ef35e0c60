import QtQuick

ModalPanel {
    id: tours

    property bool listingUpcoming: true

    component Switch: Button { anchors { right: parent.right; rightMargin: 16 } width: 280; height: Theme.touch; textSize: Theme.body }

    objectName: "TournamentsPanel"
    title: qsTr("TOURNAMENTS")
    panel { width: 1130; height: Math.min(660, tours.height - 76) }

    onListingUpcomingChanged: list.contentY = 0

    Label { width: 640; height: Theme.touch; display: true; size: Theme.large; text: tours.listingUpcoming ? qsTr("Upcoming tournaments") : qsTr("Finished tournaments") }
    Switch { objectName: "ShowFinishedBtn"; visible: tours.listingUpcoming; glyph: "trophy"; text: qsTr("Show finished") }
    Switch { objectName: "ShowUpcomingBtn"; visible: !tours.listingUpcoming; glyph: "clock"; text: qsTr("Show upcoming") }
    ScrollList { id: list; objectName: "ListCanvas"; holderName: "TournamentsCanvas"; anchors { fill: parent; topMargin: 68 } spacing: 10 }
    EmptyListNote { objectName: "NoTournaments"; anchors.centerIn: list; visible: false; picture: "Images/player/cup"; text: qsTr("There are no tournaments here right now") }
}

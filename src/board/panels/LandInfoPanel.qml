import QtQuick

RingPanel {
    objectName: "LandInfoPanel"
    hasTitle: true
    closable: true
    titleTone: Theme.sky

    PropertyCard {}
    PlayerBadge { objectName: "Owner"; x: 218; anchors.verticalCenter: parent.verticalCenter; width: 226; size: 130 }
}

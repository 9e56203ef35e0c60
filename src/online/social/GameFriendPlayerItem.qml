import QtQuick

TapArea {
    id: row

    property string name
    // "online", "busy" or "offline".
    property string presence

    width: parent.cellWidth
    height: 66

    Well {
        anchors.fill: parent
        opacity: row.presence === "offline" ? 0.6 : 1
        border { color: tick.visible ? Theme.leaf : Theme.plum; width: tick.visible || eye.visible ? 4 : 0 }

        Avatar { x: 8; y: 7; size: 52 }
        Label { objectName: "NameText"; x: 72; y: 4; width: parent.width - 140; height: 32; font.weight: Font.Bold; text: row.name }
        Picture { objectName: "OnlineImage"; x: 72; y: 39; size: 18; picture: "Images/" + row.presence }
        Label { x: 96; y: 35; width: parent.width - 164; height: 26; size: 17; color: Theme.inkSoft; text: row.presence === "online" ? qsTr("Online") : row.presence === "busy" ? qsTr("Playing") : qsTr("Offline") }
        Rectangle {
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: 42
            height: 42
            radius: row.presence === "busy" ? 21 : 10
            visible: row.presence !== "offline"
            color: tick.visible ? Theme.leaf : eye.visible ? Theme.plum : Theme.white
            border { color: Theme.ink; width: Theme.outline }

            Picture { id: tick; objectName: "CheckmarkImage"; anchors.centerIn: parent; size: 26; picture: "Images/icons/check" }
            Picture { id: eye; objectName: "WatchImage"; anchors.centerIn: parent; size: 26; picture: "Images/icons/eye" }
        }
    }
}

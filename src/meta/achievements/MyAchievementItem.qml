import QtQuick

// A row of the list, named by the id of its achievement; grey until that is completed.
Well {
    id: row

    property string title
    property int xp
    property bool completed
    property bool isCounter
    property int percent

    width: parent.cellWidth
    height: 100
    color: completed ? Theme.white : Theme.sand
    border { color: Theme.leaf; width: completed ? Theme.outline : 0 }

    Picture {
        objectName: "IconImage"
        x: 10
        anchors.verticalCenter: parent.verticalCenter
        size: 82
        picture: "Images/Achievements/" + row.objectName + (row.completed ? "" : "_grey")
    }
    Label {
        id: caption
        objectName: "Text"
        anchors { fill: parent; margins: 6; leftMargin: 104; rightMargin: 130; bottomMargin: progress.visible ? 34 : 6 }
        font.weight: Font.Bold
        size: Theme.small + 2
        wrapMode: Text.WordWrap
        color: row.completed ? Theme.ink : Theme.inkSoft
        text: row.title
    }
    ProgressBar {
        id: progress
        objectName: "PercentImage"
        visible: row.isCounter && !row.completed
        anchors { left: caption.left; right: caption.right; rightMargin: 56; top: caption.bottom; topMargin: 2 }
        fillAmount: row.percent / 100

        Label {
            objectName: "PercentText"
            anchors { left: parent.right; margins: 8; verticalCenter: parent.verticalCenter }
            display: true
            size: Theme.small
            text: row.percent + "%"
        }
    }
    ExperienceTag {
        objectName: "XPText"
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        color: row.completed ? Theme.plum : Theme.slate
        text: row.xp
    }
}

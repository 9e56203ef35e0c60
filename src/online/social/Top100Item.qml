import QtQuick

RankedPlayer {
    id: row

    property bool isMine
    property string platform
    property string score

    color: isMine ? Theme.leaf : Theme.sand

    Picture { objectName: "PlatformIcon"; x: parent.width - 164; y: 15; size: 34; visible: picture !== ""; picture: row.platform }
    Label { objectName: "ELO Text"; x: parent.width - 120; width: 100; height: parent.height; display: true; size: Theme.large; color: row.ink; horizontalAlignment: Text.AlignRight; text: row.score }
}

import QtQuick

Well {
    id: row

    required property string rank
    required property bool isWinner
    required property string username
    required property color tone
    required property var cells

    width: parent.width
    height: 62
    color: isWinner ? "#FFE49A" : Theme.white

    Picture { x: 6; y: 5; size: 52; picture: row.rank }
    Avatar { x: 64; y: 6; size: 50; color: row.tone }
    Label { objectName: "UsernameText"; x: 124; width: 190; height: parent.height; display: true; text: row.username }
    Row {
        anchors.right: parent.right

        Repeater {
            model: row.cells

            Label { width: 124; height: row.height; display: true; horizontalAlignment: Text.AlignHCenter; color: modelData.color; text: modelData.text }
        }
    }
}

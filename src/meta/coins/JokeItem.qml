import QtQuick

Well {
    id: row

    property string jokeID
    property int price

    width: parent.width
    height: 92

    Row {
        anchors { left: parent.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        spacing: 18

        Picture { size: 76; picture: "Images/jokes/" + row.jokeID }
        RoundButton { objectName: "PlayIconImage"; anchors.verticalCenter: parent.verticalCenter; glyph: "sound" }
    }
    CoinTag { anchors { right: send.left; margins: 18; verticalCenter: parent.verticalCenter } text: row.price }
    Button {
        id: send
        objectName: "SendImage"
        anchors { right: parent.right; margins: Theme.gap; verticalCenter: parent.verticalCenter }
        tone: Theme.leaf
        glyph: "send"
        text: qsTr("SEND")
    }
}

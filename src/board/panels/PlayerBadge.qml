import QtQuick

// A player's pawn above their name.
Column {
    property alias picture: pawn.picture
    property alias text: name.text
    property alias size: pawn.size

    width: 200

    Picture { id: pawn; anchors.horizontalCenter: parent.horizontalCenter; size: 100 }
    Label { id: name; width: parent.width; height: 40; display: true; size: Theme.large - 2; horizontalAlignment: Text.AlignHCenter }
}

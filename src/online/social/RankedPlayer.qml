import QtQuick

// A row of a ranking. What the player scored or won goes into the space on the right.
Well {
    id: row

    property int rank
    property string nickname
    property int medalPlace: rank
    property real trailingSpace: 170
    readonly property color ink: Theme.textOn(color)

    width: parent.cellWidth
    height: 64

    Label { objectName: "NumText"; x: 12; width: 54; height: parent.height; display: true; color: row.ink; text: "#" + row.rank }
    Picture { x: 60; y: 12; size: 40; picture: row.medalPlace >= 1 && row.medalPlace <= 3 ? "Images/player/" + ["gold", "silver", "bronze"][row.medalPlace - 1] : "" }
    Avatar { objectName: "Avatar"; x: 104; y: 6; size: 52 }
    Label { objectName: "Nickname"; x: 168; width: parent.width - x - row.trailingSpace; height: parent.height; font.weight: Font.Bold; color: row.ink; text: row.nickname }
}

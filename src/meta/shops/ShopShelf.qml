import QtQuick

// Takes ShopTiles, and shares its width among them.
Grid {
    readonly property real cellWidth: (width - (columns - 1) * spacing) / columns
    property real cellHeight: cellWidth

    objectName: "HolderImage"
    width: parent.width
    columns: 5
    spacing: Theme.gap
}

import QtQuick
import QtQuick.Templates as T

// A scrolling column or grid. Rows are declared in it or instantiated into its holder, and take `parent.cellWidth`.
Flickable {
    id: list

    default property alias rows: holder.data
    property alias holderName: holder.objectName
    property alias columns: holder.columns
    property alias spacing: holder.spacing

    function scrollToEnd() {
        holder.forceLayout()
        contentY = Math.max(0, contentHeight - height)
    }

    clip: true
    contentHeight: holder.height
    boundsBehavior: Flickable.StopAtBounds

    T.ScrollBar.vertical: T.ScrollBar {
        width: 10
        minimumSize: 0.1
        visible: size < 1
        contentItem: Rectangle { radius: 5; color: Theme.slate }
    }

    // The default property leads into the holder, so the holder itself is placed by hand.
    property Item holderItem: Grid {
        id: holder

        readonly property real cellWidth: (width - (columns - 1) * spacing) / columns

        parent: list.contentItem
        width: list.width - 16
        columns: 1
        spacing: 8
    }
}

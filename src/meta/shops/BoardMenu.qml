import QtQuick

ShopPanel {
    id: menu

    property bool showsNames: false

    panel { width: 1100; height: 610 }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Tab { objectName: "BoardsTab"; width: 340; glyph: "flat"; text: qsTr("BOARD"); current: !menu.showsNames; onClicked: menu.showsNames = false }
        Tab { objectName: "NamesTab"; width: 340; glyph: "globe"; text: qsTr("COUNTRIES / CITIES"); current: menu.showsNames; onClicked: menu.showsNames = true }
    }
    ShopShelf { objectName: "Tab1"; y: 72; visible: !menu.showsNames; cellHeight: 229 }
    ShopShelf { objectName: "Tab2"; y: 72; visible: menu.showsNames; cellHeight: 229; columns: 4 }
}

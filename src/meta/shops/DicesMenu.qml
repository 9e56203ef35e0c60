import QtQuick

ShopPanel {
    panel { width: 570; height: 590 }

    ShopShelf { columns: 3 }
}

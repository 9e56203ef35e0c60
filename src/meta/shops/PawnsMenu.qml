import QtQuick

ShopPanel {
    panel { width: 926; height: 590 }

    ShopShelf {}
}

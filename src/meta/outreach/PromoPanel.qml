import QtQuick

PromoFrame {
    objectName: "PromoPanel"
    buttons: [
        Button { objectName: "OkButton"; tone: Theme.leaf },
        Button { objectName: "LaterButton" },
        Button { objectName: "CancelButton"; tone: Theme.coral }
    ]
}

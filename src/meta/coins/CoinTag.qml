import QtQuick

// A number of coins: a price, a bonus or the balance.
Rectangle {
    property alias text: amount.text

    width: amount.implicitWidth + 58
    height: 38
    radius: height / 2
    color: Theme.white
    border { color: Theme.ink; width: 2 }

    Picture { x: 4; anchors.verticalCenter: parent.verticalCenter; size: 34; picture: "Images/places/coin" }
    Label { id: amount; x: 42; anchors.verticalCenter: parent.verticalCenter; display: true }
}

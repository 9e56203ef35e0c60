import QtQuick

// One to four houses, or at 5 the hotel.
Row {
    id: buildings

    property int level
    property real size: 22

    Repeater {
        model: buildings.level === 5 ? 1 : buildings.level

        Picture { size: buildings.size; picture: buildings.level === 5 ? "Images/places/hotel" : "Images/places/house" }
    }
}

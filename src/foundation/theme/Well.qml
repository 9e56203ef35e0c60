import QtQuick

// A sunken area inside a panel: the ground of a list, a group of options, a value.
Rectangle {
    radius: Theme.radius
    color: Theme.sand
}

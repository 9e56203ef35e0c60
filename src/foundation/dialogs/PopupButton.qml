import QtQuick

Button {
    property int index

    tone: [Theme.leaf, Theme.coral, Theme.sky][index % 3]
}

import QtQuick

Button {
    property int index

    focusPolicy: Qt.NoFocus
    tone: [Theme.leaf, Theme.coral, Theme.sky][index % 3]
}

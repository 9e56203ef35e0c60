import QtQuick

// The header of one of several pages.
Button {
    property bool current: false

    implicitHeight: Theme.touch
    textSize: Theme.body
    tone: current ? Theme.sky : Qt.lighter(Theme.slate, 1.2)
    down: pressed || current
}

import QtQuick

Button {
    property real size: Theme.touch

    implicitWidth: size
    implicitHeight: size + 4
    radius: size / 2
}

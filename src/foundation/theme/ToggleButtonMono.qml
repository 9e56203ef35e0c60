import QtQuick

// A button with two pictures; each click flips `selected`.
Button {
    property bool selected: false
    property string mainState
    property string selectedState: mainState
    property bool closeParentOnClick: true

    picture: selected ? selectedState : mainState

    onClicked: {
        selected = !selected
        if (closeParentOnClick)
            parent.visible = false
    }
}

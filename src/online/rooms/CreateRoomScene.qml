import QtQuick

SetupScreen {
    title: qsTr("NEW ROOM")
    seatsSpacing: 22
    buttons: StartButton { objectName: "CreateButton"; glyph: "plus"; text: qsTr("CREATE") }

    SeatsForm {}
    SliderRow { objectName: "ThinkSlider"; caption: qsTr("PLAY TIME"); from: 1; to: 8; value: 5; tone: Theme.tangerine }
    Well {
        width: parent.width
        height: 176

        Label { x: 18; y: 18; width: parent.width - 160; height: Theme.touch; display: true; font.capitalization: Font.AllUppercase; text: qsTr("Password") }
        ImprovedToggle {
            id: locked
            objectName: "PasswordImprovedToggle"
            anchors { right: parent.right; top: parent.top; margins: 18 }
            leftTextTranslate: "Yes"
            rightTextTranslate: "No"
        }
        InputField { objectName: "PasswordInputField"; x: 18; y: 96; width: parent.width - 36; visible: locked.checked; maximumLength: 40; placeholderText: qsTr("Password") }
        Label { x: 18; y: 86; width: parent.width - 36; height: 70; visible: !locked.checked; color: Theme.inkSoft; wrapMode: Text.WordWrap; text: qsTr("Without a password, anybody can join your room") }
    }
}

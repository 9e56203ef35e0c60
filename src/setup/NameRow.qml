import QtQuick

// The player's own name, in "NameInputField".
Item {
    width: parent.width
    height: Theme.touch

    Label { id: caption; width: 118; height: parent.height; display: true; text: qsTr("Player") }
    InputField {
        objectName: "NameInputField"
        anchors { left: caption.right; right: parent.right; leftMargin: 10 }
        maximumLength: 20
        placeholderText: qsTr("Player")
    }
}

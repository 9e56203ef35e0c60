import QtQuick

GameScreen {
    title: qsTr("Registration")

    Panel {
        anchors { centerIn: parent; verticalCenterOffset: 42 }
        width: 980
        height: 570

        Grid {
            id: fields

            readonly property real half: (width - columnSpacing) / 2

            width: parent.width
            columns: 2
            columnSpacing: 30

            AccountField { width: fields.half; name: "Username"; caption: qsTr("Username") }
            AccountField { width: fields.half; name: "Email"; caption: qsTr("Email") }
            AccountField { width: fields.half; name: "Password"; caption: qsTr("Password"); secret: true }
            AccountField { width: fields.half; name: "Password2"; caption: qsTr("Password again"); secret: true }
            Column {
                width: fields.half

                CheckBox { objectName: "TermsToggle"; width: parent.width; text: qsTr("I accept") }
                TextLink { objectName: "TermsText"; x: 52; width: parent.width - x; text: qsTr("terms of use") }
                FieldError { objectName: "TermsErrorText" }
            }
            Column {
                width: fields.half

                CheckBox { objectName: "ConsentToggle"; width: parent.width; text: qsTr("I give consent to store my data, defined in") }
                TextLink { objectName: "PrivacyPolicyText"; x: 52; width: parent.width - x; text: qsTr("privacy policy") }
                FieldError { objectName: "ConsentErrorText" }
            }
        }
        Button {
            objectName: "RegisterButton"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 380
            height: 80
            tone: Theme.leaf
            font.capitalization: Font.AllUppercase
            text: qsTr("Register me")
        }
    }
}

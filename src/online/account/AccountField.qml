import QtQuick

// A caption, "<name>Input" and the error line "<name>ErrorText".
Column {
    id: field

    property string name
    property alias caption: caption.text
    property bool secret

    width: parent.width

    Label { id: caption; width: parent.width; height: 32; display: true; size: Theme.body - 2 }
    InputField { objectName: field.name + "Input"; width: parent.width; maximumLength: 100; echoMode: field.secret ? TextInput.Password : TextInput.Normal }
    FieldError { objectName: field.name + "ErrorText" }
}

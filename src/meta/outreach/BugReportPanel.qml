import QtQuick
import QtQuick.Templates as T

ModalPanel {
    objectName: "BugReportPanel"
    title: qsTr("REPORT BUG")
    panel { width: 780; height: 520 }

    Label {
        id: message
        objectName: "MessageText"
        width: parent.width
        height: 64
        font.weight: Font.Bold
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        text: qsTr("Please let us know what you did not like in the game") + " (ENGLISH !!!)"
    }
    Rectangle {
        anchors { top: message.bottom; bottom: email.top; topMargin: 6; bottomMargin: 16 }
        width: parent.width
        radius: 14
        border { color: description.activeFocus ? Theme.sky : Theme.ink; width: description.activeFocus ? 4 : Theme.outline }

        Flickable {
            id: scroller
            anchors { fill: parent; margins: 14 }
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            T.TextArea.flickable: T.TextArea {
                id: description
                objectName: "InputField"
                implicitHeight: Math.max(contentHeight, scroller.height)
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.Wrap
                selectByMouse: true
                font { family: Theme.bodyFamily; pixelSize: Theme.body }
                color: Theme.ink
                selectionColor: Theme.sky
                KeyNavigation.priority: KeyNavigation.BeforeItem
                KeyNavigation.tab: email
            }
            Label { visible: description.length === 0; color: Theme.slate; text: qsTr("What happened? A sentence or two will do") }
        }
    }
    Label {
        id: emailCaption
        objectName: "EmailText"
        anchors.verticalCenter: email.verticalCenter
        font.weight: Font.Bold
        text: qsTr("Email") + ":"
    }
    InputField {
        id: email
        objectName: "EmailInputField"
        anchors { left: emailCaption.right; right: parent.right; bottom: send.top; leftMargin: Theme.gap; bottomMargin: 16 }
        placeholderText: qsTr("Only if you would like an answer")
    }
    Button {
        id: send
        objectName: "SendButton"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 280
        tone: Theme.leaf
        glyph: "send"
        text: qsTr("SEND")
    }
}

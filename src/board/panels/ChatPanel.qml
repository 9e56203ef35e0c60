import QtQuick

Overlay {
    objectName: "ChatPanel"

    Panel {
        anchors.centerIn: parent
        width: 820
        height: 560
        title: qsTr("CHAT")
        titleTone: Theme.sky
        closable: true

        Well {
            anchors { fill: parent; bottomMargin: 72 }
            color: Theme.white

            ScrollList {
                objectName: "AreaInputField"
                anchors { fill: parent; margins: 14 }

                Paragraph { objectName: "Lines"; width: parent.width }
            }
        }
        Row {
            anchors.bottom: parent.bottom
            spacing: Theme.gap

            ImprovedToggle { objectName: "OnOffToggle" }
            InputField { objectName: "InputField"; width: 464; maximumLength: 200 }
            Button { objectName: "SendButton"; width: 180; height: 58; tone: Theme.leaf; textSize: Theme.body; glyph: "send"; text: qsTr("SEND") }
        }
    }
}

import QtQuick

Panel {
    width: 236
    height: 318
    padding: 14
    visible: false

    Well {
        width: parent.width
        height: 48

        Label { objectName: "ResultText"; anchors.centerIn: parent; display: true; size: Theme.large }
    }
    Grid {
        objectName: "Buttons"
        anchors.bottom: parent.bottom
        columns: 3
        spacing: 5

        Repeater {
            model: ["1", "2", "3", "4", "5", "6", "7", "8", "9", "C", "0", "Enter"]

            Button {
                objectName: modelData
                width: 66
                height: 55
                tone: modelData === "Enter" ? Theme.leaf : modelData === "C" ? Theme.coral : Theme.white
                glyph: modelData === "Enter" ? "check" : ""
                text: modelData === "Enter" ? "" : modelData
            }
        }
    }
}

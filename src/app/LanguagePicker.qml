import QtQuick

// One button per language, named by its code and labelled in that language.
Item {
    anchors.fill: parent

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: panel.top; bottomMargin: 16 }
        width: 420
        height: 152
        picture: "Images/ui/logo"
    }
    Panel {
        id: panel
        anchors { centerIn: parent; verticalCenterOffset: 74 }
        width: grid.width + 2 * padding
        height: grid.height + 2 * padding

        Grid {
            id: grid
            objectName: "HolderCanvas"
            columns: 4
            spacing: 14

            Repeater {
                model: [
                    ["EN", "English"], ["DE", "Deutsch"], ["ES", "Español"], ["FR", "Français"],
                    ["IT", "Italiano"], ["PT", "Português"], ["PL", "Polski"], ["CS", "Čeština"],
                    ["TR", "Türkçe"], ["ID", "Indonesia"], ["RU", "Русский"], ["UA", "Українська"],
                    ["BG", "Български"], ["ZH", "中文"], ["JA", "日本語"], ["HI", "हिन्दी"], ["AR", "العربية"]
                ]

                Button {
                    objectName: modelData[0]
                    width: 240
                    height: 68
                    tone: Theme.white
                    textSize: Theme.body
                    iconSize: 52
                    picture: "Images/flags/" + modelData[0]
                    text: modelData[1]
                }
            }
        }
    }
}

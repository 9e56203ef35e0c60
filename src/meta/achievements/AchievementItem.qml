import QtQuick

Panel {
    anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 48 }
    width: 600
    height: 272
    title: qsTr("achievement")
    closable: true

    NumberAnimation on scale { from: 0.6; to: 1; duration: 320; easing.type: Easing.OutBack }

    Item {
        objectName: "Goal"
        width: parent.width
        height: 156

        Picture { objectName: "IconImage"; size: 150 }
        Column {
            anchors { fill: parent; leftMargin: 170 }
            spacing: 4

            Label { objectName: "SubTitleText"; width: parent.width; color: Theme.inkSoft; text: qsTr("achievement_unlocked") }
            Label { objectName: "Text"; width: parent.width; height: 74; display: true; size: Theme.large; wrapMode: Text.WordWrap }
            Row {
                spacing: Theme.gap

                ExperienceTag { objectName: "XPText" }
                CoinTag { objectName: "CashIconText" }
            }
        }
    }
    AchievementTotals { anchors.bottom: parent.bottom }
}

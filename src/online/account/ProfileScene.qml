import QtQuick
import QtQuick.Dialogs as Dialogs

GameScreen {
    id: screen

    // Of the statistics: "loading", "loaded" or "failed".
    property string status

    signal imageSelected(string path)
    signal imageCancelled()

    component Figure: Label { width: parent.width; height: 52; display: true; size: Theme.large - 2 }

    title: qsTr("Profile")

    Loader {
        id: picker
        active: false
        sourceComponent: Dialogs.FileDialog {
            title: qsTr("PROFILE PICTURE")
            nameFilters: ["(*.png *.jpg *.jpeg *.gif)"]
            onAccepted: screen.imageSelected(decodeURIComponent(String(selectedFile).replace("file://", "")))
            onRejected: screen.imageCancelled()
        }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: 58 }
        spacing: 16

        Panel {
            width: 300
            height: 540
            title: qsTr("PROFILE PICTURE")

            Column {
                width: parent.width
                spacing: 12

                Avatar { objectName: "AvatarCanvas"; size: parent.width }
                Figure { objectName: "NicknameText"; height: 44; horizontalAlignment: Text.AlignHCenter }
                Button { objectName: "UploadButton"; width: parent.width; glyph: "camera"; textSize: Theme.body; text: qsTr("SELECT ONE"); onClicked: { picker.active = true; picker.item.open() } }
                Button { objectName: "DeleteProfileButton"; width: parent.width; tone: Theme.coral; glyph: "trash"; textSize: Theme.small + 1; text: qsTr("Delete profile") }
            }
        }
        Panel {
            width: 280
            height: 540
            title: qsTr("STATISTICS")

            Column {
                width: parent.width
                spacing: 8

                Picture { objectName: "StarsImage"; width: parent.width; height: 200 }
                Figure { objectName: "WinsText"; text: qsTr("Wins") + ":" }
                Figure { objectName: "LosesText"; text: qsTr("Loses") + ":" }
                Figure {
                    objectName: "EloText"
                    width: parent.width - 58
                    text: "ELO: "

                    RoundButton { objectName: "EloHelpImage"; x: parent.width + 6; size: 52; glyph: "help" }
                }
            }
        }
        Panel {
            width: 550
            height: 540
            padding: 16
            title: qsTr("LAST 10 GAMES")

            ScrollList { id: games; objectName: "LastGamesList"; anchors.fill: parent; holderName: "HolderImage" }
            Spinner { objectName: "Loadings"; anchors.centerIn: parent; visible: screen.status === "loading" }
            Paragraph {
                anchors { bottom: parent.verticalCenter; bottomMargin: 20 }
                width: parent.width
                visible: screen.status !== "loading" && games.contentHeight === 0
                horizontalAlignment: Text.AlignHCenter
                text: screen.status === "failed" ? qsTr("Sending failed. Please try again") : qsTr("No games yet")
            }
            RoundButton { objectName: "RetryButton"; anchors { horizontalCenter: parent.horizontalCenter; top: parent.verticalCenter } size: 64; glyph: "refresh"; visible: screen.status === "failed" }
        }
    }
}

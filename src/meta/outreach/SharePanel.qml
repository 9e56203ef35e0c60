import QtQuick

ModalPanel {
    objectName: "SharePanel"
    title: qsTr("Invite friends")
    panel { width: 760; height: column.height + 68 }

    Column {
        id: column
        width: parent.width
        spacing: 18

        Well {
            width: parent.width
            height: invitation.height + 32

            Paragraph { id: invitation; objectName: "InvitationText"; x: 16; y: 16; width: parent.width - 32; horizontalAlignment: Text.AlignHCenter }
        }
        Grid { objectName: "Holder"; anchors.horizontalCenter: parent.horizontalCenter; columns: 5; spacing: 10 }
    }
}

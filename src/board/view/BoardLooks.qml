pragma Singleton
import QtQuick

// What makes each board itself. Its middle is the picture Images/centres/<id>.
QtObject {
    function look(sky, ground, rim, road, tile, special) {
        return { sky, ground, rim, road, tile, special }
    }

    readonly property var all: ({
        //                  sky        ground     rim        road       tile       special places
        regular:        look("#58B4F8", "#A7E3B4", "#D9975B", "#E9D9B8", "#FFFBF0", "#FFEFC7"),
        DeepBoard:      look("#0F5E9C", "#2FB6C4", "#1F8FA8", "#F3E3B5", "#F6FDFF", "#D3F1F7"),
        HelloweenBoard: look("#241A45", "#6B3A7A", "#EE7420", "#5B4A85", "#FFF1DC", "#FFD29C"),
        ChristmasBoard: look("#27477F", "#BFDDF5", "#D23B45", "#DCEBF8", "#FFFFFF", "#D9F2DF"),
        QuorbelBoard:   look("#F3A95B", "#FBE3B2", "#9C5B33", "#D9B98A", "#FFF8E8", "#F5E0B8"),
        FancyBoard:     look("#3B1F63", "#9A4F9E", "#F2B632", "#C9A7E8", "#FFFAF2", "#F9E4A8"),
        MessyBoard:     look("#F58FB5", "#FFE29A", "#3FA2F7", "#F4F0FA", "#FFFFFF", "#E6F7D4"),
        SpilledBoard:   look("#B5764A", "#E8C497", "#6E4228", "#F1DDC0", "#FFFDF7", "#FBE7CE"),
        CrossBoard:     look("#4D6A8F", "#B9CBD9", "#F2C230", "#7C86A5", "#FAFCFF", "#DDE6F2")
    })
}

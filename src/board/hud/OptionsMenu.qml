import QtQuick

Panel {
    component Entry: Button {
        width: 270
        height: 58
        textSize: Theme.body - 2
    }

    objectName: "OptionsMenu"
    visible: false
    width: entries.width + 2 * padding
    height: entries.height + 2 * padding
    padding: 16

    Column {
        id: entries
        objectName: "Entries"
        spacing: 8

        Row {
            spacing: 10

            ToggleButtonMono { objectName: "MusicToggleButton"; width: 130; height: 58; closeParentOnClick: false; tone: selected ? Theme.slate : Theme.plum; mainState: "Images/icons/music"; selectedState: "Images/icons/music_off" }
            ToggleButtonMono { objectName: "FXToggleButton"; width: 130; height: 58; closeParentOnClick: false; tone: selected ? Theme.slate : Theme.plum; mainState: "Images/icons/sound"; selectedState: "Images/icons/sound_off" }
        }
        Entry { objectName: "ViewButton"; glyph: "cube"; text: qsTr("2D / 3D") }
        Entry { objectName: "SaveButton"; tone: Theme.leaf; glyph: "save"; text: qsTr("SAVE") }
        Entry { objectName: "ExtrasButton"; tone: Theme.tangerine; glyph: "smile"; text: qsTr("EXTRAS") }
        Entry { objectName: "CastButton"; tone: Theme.teal; glyph: "tv"; text: qsTr("WATCH ON TV") }
        Entry { objectName: "BugButton"; tone: Theme.coral; glyph: "bug"; text: qsTr("REPORT BUG") }
    }
}

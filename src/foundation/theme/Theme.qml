pragma Singleton
import QtQuick

// The look of the whole game. Layouts measure in units of a canvas that is at least 1200 x 720.
QtObject {
    // Pixels per unit, and the layer above every scene. StageRoot sets both.
    property real scale: 1
    property Item overlay

    readonly property color ink: "#23284B"
    readonly property color inkSoft: "#5A6088"
    readonly property color night: "#1E3A6E"
    readonly property color cream: "#FFF6E3"
    readonly property color sand: "#F3E2BF"
    readonly property color white: "#FFFFFF"
    readonly property color sun: "#FFC233"
    readonly property color tangerine: "#EE7420"
    readonly property color coral: "#E5444D"
    readonly property color leaf: "#27A256"
    readonly property color teal: "#129A96"
    readonly property color sky: "#2B87E3"
    readonly property color plum: "#8250D2"
    readonly property color pink: "#E8599B"
    readonly property color slate: "#6B7399"
    readonly property color disabled: "#C9CBD6"
    readonly property color shadow: "#4010163A"
    readonly property color veil: "#A0121838"

    readonly property int gap: 12
    readonly property int margin: 24
    readonly property int radius: 16
    readonly property int outline: 3
    // The smallest side of anything a finger must hit.
    readonly property int touch: 56

    readonly property int small: 18
    readonly property int body: 22
    readonly property int large: 27
    readonly property int title: 34

    // The main menu sets it by language.
    property string displayFont: "Fonts/AeroComic"
    readonly property var fontFamilies: ({ "Fonts/AeroComic": "M PLUS 2", "Fonts/impact": "Noto Sans" })
    readonly property string displayFamily: fontFamilies[displayFont]
    readonly property string bodyFamily: "Noto Sans"
    // Devanagari hangs from a headline and reads smaller than Latin capitals of the same size. The language sets it.
    property real scriptScale: 1

    function textOn(background: color): color {
        return 0.3 * background.r + 0.59 * background.g + 0.11 * background.b > 0.68 ? ink : white
    }
}

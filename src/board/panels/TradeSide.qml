import QtQuick

// What one party of a trade has, and hands over.
Item {
    id: side

    property string username
    property string pawn
    property int cash
    property int maxCash
    property bool composing
    property bool canMark
    property bool canSlide
    property bool canType: canSlide

    width: 492
    height: 470

    Picture { size: 52; picture: side.pawn }
    Label { x: 60; width: parent.width - 60; height: 52; display: true; size: Theme.large; text: side.username }
    Well {
        y: 58
        width: parent.width
        height: 292

        ScrollList { anchors.fill: parent; anchors.margins: 10; holderName: "ContentImage"; columns: 4; spacing: 6 }
    }
    Item {
        y: 358
        width: parent.width
        height: 56
        visible: side.composing || side.cash !== 0

        Picture { size: 52; picture: "Images/places/cash" }
        Label { x: 60; width: 190; height: 56; font.weight: Font.Bold; text: qsTr("Cash Transfer") }
        Label { objectName: "ValueText"; x: 250; width: 166; height: 56; display: true; size: Theme.title; horizontalAlignment: Text.AlignRight; text: "$" + side.cash }
        Button { objectName: "CalcImage"; anchors.right: parent.right; width: 62; height: 56; glyph: "edit"; visible: side.composing; enabled: side.canType }
    }
    Slider { objectName: "Slider"; y: 414; width: parent.width; visible: side.composing; enabled: side.canSlide && to > 0; to: side.maxCash; stepSize: 50 }
    Calculator { objectName: "Calc"; x: parent.width - width; y: 34 }
}

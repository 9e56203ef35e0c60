import QtQuick

// A picture by resource name, drawn sharp at whatever size it has on the screen.
Image {
    property string picture
    property real size: 48
    property bool ready: false

    // In steps, so that resizing the window does not redraw it for every pixel.
    function pixels(units: real): int {
        return Math.max(1, Math.ceil(units * Theme.scale / 8)) * 8
    }

    width: size
    height: size
    source: ready && picture !== "" ? "image://pictures/" + encodeURIComponent(picture) : ""
    sourceSize: Qt.size(pixels(width), pixels(height))
    fillMode: Image.PreserveAspectFit

    // Drawn when first seen: most pictures of a scene start out hidden.
    onVisibleChanged: ready = ready || visible
    Component.onCompleted: ready = ready || visible
}

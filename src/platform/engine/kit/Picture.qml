import QtQuick
import Quendrel.Platform

// Shipped art by address, drawn for its size. Give it both a width and a height, and animate its scale, not its size.
Item {
    id: root

    property string address
    // Multiplies the picture's colours
    property color tint: "white"
    property alias fillMode: image.fillMode
    property alias mirror: image.mirror
    property alias horizontalAlignment: image.horizontalAlignment
    property alias verticalAlignment: image.verticalAlignment
    // Drawn on Qt's loading thread and shown when done: for backdrops, where a late picture is harmless
    property alias asynchronous: image.asynchronous
    // Ready once the picture is drawn, which is when an owner may act on it
    readonly property alias status: image.status

    // Drawn once first shown: pages and popups that are built ahead of time draw nothing until they appear.
    Component.onCompleted: if (visible) image.shown = true
    onVisibleChanged: if (visible) image.shown = true

    Image {
        id: image

        property bool shown
        readonly property size pixels: Qt.size(Math.ceil(root.width * Host.pixelsPerUnit), Math.ceil(root.height * Host.pixelsPerUnit))

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: shown && root.address && pixels.width > 0 && pixels.height > 0
            ? `image://art/${root.address}?width=${pixels.width}&height=${pixels.height}&tint=${String(root.tint).slice(-6)}` : ""
    }
}

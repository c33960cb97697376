import QtQuick
import Quendrel.Platform

// A text laid out once as if its parent were scaled by `parentScaleOverride`, and drawn as a picture that follows
// the parent's scale from there: a badge that grows does not lay its name out again on every frame. Without an
// override it is a plain text, sharp at any scale.
Item {
    id: root

    property alias text: label.text
    property alias color: label.color
    property alias bold: label.bold
    property real size: 14
    // 0 for none
    property real parentScaleOverride: 0
    readonly property alias font: label.font

    readonly property real laidOutScale: parentScaleOverride > 0 ? parentScaleOverride : 1

    implicitWidth: label.implicitWidth / laidOutScale
    implicitHeight: label.implicitHeight / laidOutScale

    Label {
        id: label

        transformOrigin: Item.TopLeft
        scale: 1 / root.laidOutScale
        font.pixelSize: Math.max(1, Math.round(root.size * root.laidOutScale))
        renderType: root.parentScaleOverride > 0 ? Text.NativeRendering : Text.QtRendering
        elide: Text.ElideNone
    }
}

import QtQuick
import Quendrel.Tutorial

// The screen darkened around what it leaves lit. The steps show it by its filter tag.
FocusHole {
    id: root

    property alias filterTag: element.filterTag
    // The guide targets around which the screen stays lit: the one that the tag names, unless others are given
    property var lit: [filterTag]
    property real padding

    x: area.area.x - padding
    y: area.area.y - padding
    width: area.area.width + 2 * padding
    height: area.area.height + 2 * padding
    darkness: 0.62

    SequentialAnimation on padding {
        running: root.visible
        loops: Animation.Infinite

        NumberAnimation { from: 5; to: 8; duration: 600; easing.type: Easing.InOutSine }
        NumberAnimation { from: 8; to: 5; duration: 600; easing.type: Easing.InOutSine }
    }

    TutorialOverlayElement { id: element }
    TutorialOverlayArea {
        id: area

        enabled: root.visible
        lit: root.lit
        view: root.parent
    }
}

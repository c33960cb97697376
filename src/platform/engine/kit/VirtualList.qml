import QtQuick
import Quendrel.Platform

// A list that only has the rows in view. Its model is a presenter's QD_ROWS; for rows of several kinds, its
// delegate is a `DelegateChooser { role: "kind" }` from Qt.labs.qmlmodels.
ListView {
    id: root

    // Says why there is nothing to show
    property alias emptyText: empty.text

    clip: true
    spacing: Theme.gap
    cacheBuffer: 0
    boundsBehavior: Flickable.DragOverBounds
    flickDeceleration: 2500
    maximumFlickVelocity: 4000
    currentIndex: -1

    Paragraph {
        id: empty

        parent: root
        anchors.centerIn: parent
        width: root.width - 64
        visible: root.count === 0
    }
    Rectangle {
        parent: root
        anchors.right: parent.right
        y: root.visibleArea.yPosition * root.height
        width: 3
        height: root.visibleArea.heightRatio * root.height
        radius: 1.5
        color: Theme.mutedText
        opacity: root.moving && root.orientation === ListView.Vertical ? 0.6 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }
}

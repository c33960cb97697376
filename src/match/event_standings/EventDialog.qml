import QtQuick
import Quendrel.Platform

// The frame of the two dialogs of a live event. The match goes on around it.
InputBlocker {
    id: root

    property bool shown
    property alias title: title.text

    readonly property real contentTop: 44

    opacity: shown ? 1 : 0
    visible: opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    Panel { anchors.fill: parent; cut: 18 }
    Heading { id: title; y: 8; width: parent.width; size: 26; horizontalAlignment: Text.AlignHCenter }
}

import QtQuick
import Quendrel.Platform

SlantPanel {
    id: root

    // From 0 to 1
    property real value: 0
    property color barColor: Theme.blue

    implicitHeight: 12
    color: Theme.night
    borderColor: Theme.line
    borderWidth: 1

    SlantPanel {
        visible: root.value > 0
        width: Math.max(height * Theme.slant * 2, root.width * Math.min(root.value, 1))
        height: root.height
        color: Qt.lighter(root.barColor, 1.25)
        bottomColor: root.barColor
    }
}

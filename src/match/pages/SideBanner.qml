import QtQuick
import Quendrel.Platform

// A band in one side's colour that slides in from that side's edge.
SlantPanel {
    id: root

    property bool isPlayer
    property bool shown

    width: 330
    height: 170
    x: isPlayer ? (shown ? 0 : -width) : parent.width - (shown ? width : 0)
    leftSlant: isPlayer ? 0 : 34
    rightSlant: isPlayer ? 34 : 0
    color: Qt.alpha(isPlayer ? Theme.player : Theme.opponent, 0.85)
    bottomColor: Qt.darker(color, 3)

    Behavior on x {
        NumberAnimation { duration: 380; easing.type: Easing.OutCubic }
    }
}

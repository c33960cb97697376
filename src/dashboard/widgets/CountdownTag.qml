import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// A clock and a countdown on a dark plate.
SlantPanel {
    id: root

    property alias endTime: countdown.endTime
    property alias staticText: countdown.staticText
    property alias prefix: countdown.prefix
    property alias size: countdown.size
    property alias textColor: countdown.color

    signal finished

    implicitWidth: content.width + size * 1.2
    implicitHeight: size * 1.5
    color: Qt.alpha(Theme.night, 0.85)

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: root.size * 0.8; tint: Theme.yellow }
        Countdown { id: countdown; size: 16; onFinished: root.finished() }
    }
}

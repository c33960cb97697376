import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The time that something is still to be had, on a dark plate.
SlantPanel {
    id: root

    // A DateTime; empty stops it
    property alias endTime: countdown.endTime
    property string prefix
    property alias size: label.size

    signal finished

    objectName: "expiry"
    implicitWidth: content.width + size * 1.2
    implicitHeight: size * 1.5
    color: Qt.alpha(Theme.night, 0.85)

    CountdownPresenter { id: countdown; onFinished: root.finished() }

    Row {
        id: content

        anchors.centerIn: parent
        spacing: 4

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: label.size * 0.8; tint: Theme.yellow }
        Heading { id: label; text: `${root.prefix} ${Display.countdown(countdown.secondsLeft)}`.trim(); size: 16 }
    }
}

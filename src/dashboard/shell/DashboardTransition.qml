import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

Rectangle {
    id: root

    anchors.fill: parent
    visible: opacity > 0
    opacity: 0
    color: Theme.night

    DashboardTransitionPresenter { onEntered: fade.restart() }

    NumberAnimation { id: fade; target: root; property: "opacity"; from: 1; to: 0; duration: 500 }
}

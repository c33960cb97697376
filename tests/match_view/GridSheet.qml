import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

Rectangle {
    color: Theme.ground

    ZoneSelector { anchors.fill: parent; goalMouth: Qt.rect(10, 300, 355, 150); ballSpot: Qt.point(187, 600) }
}

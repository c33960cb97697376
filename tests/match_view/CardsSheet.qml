import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

Rectangle {
    color: Theme.ground

    CardsPanel { y: 400; width: parent.width; hypeOrigin: Qt.point(width / 2, 0) }
}

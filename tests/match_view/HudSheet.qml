import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

Rectangle {
    color: Theme.ground

    ShotResultBanner { y: 200; width: parent.width }
}

import QtQuick
import Quendrel.MatchView

MatchVideo {
    anchors.fill: parent
}

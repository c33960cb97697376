import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

Rectangle {
    property bool panelShown: false

    objectName: "sheet"
    color: Theme.ground

    Loader { width: parent.width; active: parent.panelShown; sourceComponent: DuelScorePanel {} }
}

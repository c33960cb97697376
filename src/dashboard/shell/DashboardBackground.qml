import QtQuick
import Quendrel.App
import Quendrel.Dashboard
import Quendrel.Foundation

// The stadium, lit in the colour of the player's league.
StadiumBackdrop {
    id: root

    readonly property color leagueColor: Display.leagueColor(presenter.league)

    PlayerLeaguePresenter { id: presenter }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.leagueColor, 0.04) }
            GradientStop { position: 0.32; color: Qt.alpha(root.leagueColor, 0.26) }
            GradientStop { position: 0.75; color: Qt.alpha(root.leagueColor, 0) }
        }
    }
}

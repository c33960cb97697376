import QtQuick
import Quendrel.MatchView

// The tutorial's simpler score: only the shots of the side that is shooting.
Item {
    objectName: "tutorialScoreBar"
    height: 54
    visible: presenter.active

    TutorialScoreBarPresenter { id: presenter }

    DuelSidePanel {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: presenter.playerShoots
        isPlayer: true
        roundCount: presenter.playerRounds
    }
    DuelSidePanel {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !presenter.playerShoots
        isPlayer: false
        roundCount: presenter.opponentRounds
    }
}

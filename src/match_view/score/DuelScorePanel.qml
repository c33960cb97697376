import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// Both sides' scores and the round.
Item {
    objectName: "duelScorePanel"
    height: 82
    visible: presenter.active

    DuelScorePanelPresenter { id: presenter }

    DuelSidePanel { x: 12; isPlayer: true }
    DuelSidePanel { x: parent.width - width - 12; isPlayer: false }

    SlantPanel {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 57
        width: caption.width + 36
        height: 24
        color: Theme.yellow
        bottomColor: Theme.orange

        Heading {
            id: caption

            objectName: "round"
            anchors.centerIn: parent
            size: 18
            color: Theme.darkText
            text: presenter.matchState === "InProgress" ? Tr.text("ROUND") + " " + presenter.round
                : Tr.text(presenter.matchState === "Finished" ? "FINAL" : "MATCHMAKING")
        }
    }
}

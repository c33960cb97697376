import QtQuick
import Quendrel.Match
import Quendrel.MatchView

// The whole of a duel, from the search for an opponent to the result.
Item {
    readonly property alias screen: screen

    MatchScreen {
        id: screen

        DuelScorePanel { y: 14; width: parent.width }
        TutorialScoreBar { y: 14; width: parent.width }
        EmojiChat {
            anchors.fill: parent
            buttonY: screen.cardsPanel.y + 36
            bubbleY: screen.buttonsY
        }
    }
    DuelMatchmakingPage {}
    MatchResultPage {}
}

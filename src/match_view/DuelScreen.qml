import QtQuick
import Quendrel.Match
import Quendrel.MatchView

// The whole of a duel, from the search for an opponent to the result.
Item {
    readonly property alias screen: screen
    // More for the match page, on top of the duel's own
    property alias widgets: widgets.data

    MatchScreen {
        id: screen

        DuelScorePanel { y: 14; width: parent.width }
        TutorialScoreBar { y: 14; width: parent.width }
        EmojiChat {
            anchors.fill: parent
            buttonY: screen.cardsPanel.y + 36
            bubbleY: screen.buttonsY
        }
        Item { id: widgets; anchors.fill: parent }
    }
    DuelMatchmakingPage {}
    MatchResultPage {}
}

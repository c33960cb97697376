import QtQuick
import Quendrel.Dashboard

// Shows the general popup that was asked for last; each request makes a fresh one.
Loader {
    readonly property var popups: ({
        LowOnCoins: lowOnCoins, LowOnGems: lowOnGems, ChooseYourTeam: chooseYourTeam, LowOnEnergy: lowOnEnergy,
        GetNotifications: getNotifications, PlayerAttributes: playerAttributes, HighestOvr: highestOverall,
        AreYouEnjoyingGame: areYouEnjoyingGame, SendUsFeedback: sendFeedback
    })

    anchors.fill: parent
    sourceComponent: popups[presenter.kind] ?? null

    GeneralPopupLoaderPresenter { id: presenter }

    Component {
        id: lowOnCoins

        GeneralPopup {
            name: "StoreRedirectPopup"
            terms: "popup/lowOnCoins"
            picture: "storeProduct_coins3"
            onAccepted: actions.goToStore()
        }
    }
    Component {
        id: lowOnGems

        GeneralPopup {
            name: "StoreRedirectPopup"
            terms: "popup/lowOnGems"
            picture: "storeProduct_gems3"
            onAccepted: actions.goToStore()
        }
    }
    Component {
        id: chooseYourTeam

        GeneralPopup {
            name: "ChooseYourTeamPopup"
            terms: "popup/chooseYourTeam"
            picture: "content/total_cards"
            onAccepted: actions.goToCards()
        }
    }
    Component {
        id: lowOnEnergy

        LowOnEnergyPopup {}
    }

    Component {
        id: getNotifications

        GeneralPopup {
            name: "EnableNotificationsPopup"
            terms: "popup/notifications"
            icon: "bell"
            onAccepted: actions.enableNotifications()
        }
    }
    Component {
        id: playerAttributes

        PlayerAttributesPopup {}
    }
    Component {
        id: highestOverall

        GeneralPopup {
            name: "HighestOverallPopup"
            terms: "popup/highestOverall"
            icon: "power"
            onAccepted: actions.applyHighestOverall()
        }
    }
    Component {
        id: areYouEnjoyingGame

        GeneralPopup {
            name: "AreYouEnjoyingGamePopup"
            terms: "popup/enjoying"
            picture: "crest"
            declinable: true
            onAccepted: review.answerYes()
            onDeclined: review.answerNo()
            asksForFeedback: true

            AreYouEnjoyingGamePopupPresenter { id: review }
        }
    }
    Component {
        id: sendFeedback

        GeneralPopup {
            name: "SendFeedbackPopup"
            terms: "popup/feedback"
            icon: "chat"
            onAccepted: actions.sendFeedback()
            asksForFeedback: true
        }
    }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.MatchView
import Quendrel.Platform

// What the screens of all kinds of match share: the stadium, the grid, the cards, the sounds and the way out.
// Its children are the kind's own widgets, shown while the match page is.
Item {
    id: root

    default property alias widgets: widgets.data
    property alias dimmed: video.dimmed
    property alias aimHintCovered: selector.hintCovered
    property alias opponentHasHype: cards.opponentHasHype
    property alias bannerY: banner.y
    // The top of the two corner buttons, under the kind's header
    property real buttonsY: 76
    // Under the goal, clear of the header, the timer and the cells' chances, and over the banner's place; a kind with
    // a banner higher up puts them under its header
    property alias toastsTop: toasts.top

    readonly property alias goalMouth: video.goalMouth
    readonly property alias ballSpot: video.ballSpot
    readonly property alias grid: selector.grid
    readonly property alias cardsPanel: cards
    readonly property bool shooting: page.roundState === "Shooting" || page.roundState === "ShotReplay"

    anchors.fill: parent

    data: [
        MatchPagePresenter {
            id: page

            onRoundStarted: whistle.play()
            onShotStarted: kick.play(0, 1)
            onShotEnded: (scored, loudness) => {
                reaction.sound = (scored ? "goal_" : "save_") + loudness;
                reaction.play();
            }
        },
        MatchSettingsPresenter { id: settings },
        SoundFeedback { id: whistle; sound: "whistle" },
        SoundFeedback { id: kick; sound: "kick" },
        SoundFeedback { id: reaction },

        ToastArea { id: toasts; top: video.goalMouth.bottom + Theme.gap },
        InputBlocker { anchors.fill: parent },
        MatchVideo { id: video; anchors.fill: parent },
        Item {
            objectName: "matchPage"
            anchors.fill: parent
            visible: page.active

            ZoneSelector {
                id: selector

                anchors.fill: parent
                goalMouth: video.goalMouth
                ballSpot: video.ballSpot
                faded: root.shooting
            }
            ActionTimer {
                anchors.horizontalCenter: parent.horizontalCenter
                y: video.goalMouth.top - height - 22
                position: "Default"
                showLabel: true
                ticks: true
            }
            CardsPanel {
                id: cards

                anchors.bottom: parent.bottom
                width: parent.width
                hypeOrigin: Qt.point(width / 2, video.goalMouth.bottom - y)
            }
            ShotResultBanner {
                id: banner

                y: Math.min(video.ballSpot.y + 20, root.height - 250)
                width: parent.width
            }
            IconButton {
                objectName: "matchSettings"
                x: 10
                y: root.buttonsY
                width: 36
                height: 36
                icon: "settings"
                onActivated: settings.open()
            }
            IconButton {
                objectName: "leaveMatch"
                x: parent.width - width - 10
                y: root.buttonsY
                width: 36
                height: 36
                icon: "close"
                onActivated: page.leaveMatch()
            }
            Item { id: widgets; anchors.fill: parent }
            PopupFrame {
                objectName: "matchSettingsPage"
                shown: settings.active
                title: Tr.text("match/settings")
                onCloseRequested: settings.close()

                SoundControls { width: parent.width }
                TextButton {
                    width: parent.width
                    text: Tr.text("match/resume")
                    onActivated: settings.close()
                }
            }
        }
    ]
}

import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Tutorial

// A duel with the coach at the touchline.
DuelScreen {
    id: root

    screen.aimHintCovered: hint.visible
    widgets: [
        // The cells, for the steps to point at
        Repeater {
            model: root.screen.grid.presenter.cells

            Item {
                id: target

                required property HexagonPresenter modelData
                readonly property rect goal: root.screen.goalMouth

                x: goal.x + modelData.visiblePart.x * goal.width
                y: goal.y + modelData.visiblePart.y * goal.height
                width: modelData.visiblePart.width * goal.width
                height: modelData.visiblePart.height * goal.height

                GuideTarget { targetId: "cell" + target.modelData.gridId }
            }
        },
        TutorialOverlays { anchors.fill: parent },
        TutorialHint {
            id: hint

            y: root.screen.cardsPanel.y - height - 14
        },
        TapButton {},
        TutorialFocusManager {
            playerCard: root.screen.cardsPanel.playerCard?.target ?? null
            opponentCard: root.screen.cardsPanel.opponentCard?.target ?? null
        },
        TutorialTooltipDialog {}
    ]

    TutorialIntroPanel {}
}

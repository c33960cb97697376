import QtQuick
import Quendrel.Tutorial

// What the coach is speaking of, lit on a darkened screen: one overlay for each thing, or pair of things, that a
// step names.
Item {
    clip: true

    TutorialOverlayManager {}

    TutorialOverlay { objectName: "goalOverlay"; filterTag: "goal" }
    TutorialOverlay { filterTag: "goalAndTimer"; lit: ["goal", "timer"] }
    TutorialOverlay { filterTag: "powers"; lit: ["playerPower", "opponentPower"] }
    Repeater {
        model: ["score", "timer", "playerCard", "opponentCard", "playerPower", "opponentPower", "playerHype",
            "opponentHype"]

        TutorialOverlay {
            required property string modelData

            filterTag: modelData
        }
    }
    Repeater {
        model: 17

        TutorialOverlay {
            required property int index

            objectName: "cell" + index + "Overlay"
            filterTag: "cell" + index
        }
    }

    TutorialOverlaysPresenter {}
}

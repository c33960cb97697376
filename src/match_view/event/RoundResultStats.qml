import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// How everybody's shots of the round ended.
Row {
    id: root

    function percent(value) {
        return presenter.goalPercent < 0 ? "-" : `${value}<cspace=-0.14em> %</cspace>`;
    }

    objectName: "roundStatistics"
    spacing: -16
    opacity: presenter.active && !presenter.fadedOut ? 1 : 0
    visible: presenter.active && opacity > 0

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    RoundResultStatsPresenter { id: presenter }

    SkewedText {
        backgroundGradientColor: Theme.player
        topText: Tr.text("event/scored")
        centerText: root.percent(presenter.goalPercent)
        bottomText: Display.number(presenter.goals)
    }
    SkewedText {
        backgroundGradientColor: Theme.opponent
        topText: Tr.text("event/not_scored")
        centerText: root.percent(100 - presenter.goalPercent)
        bottomText: Display.number(presenter.notScored)
    }
}

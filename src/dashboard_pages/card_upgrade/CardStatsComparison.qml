import QtQuick
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Platform

// A card's stats on the left, and on the right what another card has more or less.
Row {
    id: root

    readonly property CardStatsComparisonPresenter presenter: presenter

    spacing: Theme.gap

    CardStatsComparisonPresenter { id: presenter }

    CardStatsBlock {
        objectName: "main"
        width: (root.width - root.spacing) / 2
        height: root.height
        stats: presenter.mainNumbers
        goalStats: presenter.mainGoal
        cardType: presenter.cardType
    }
    CardStatsBlock {
        objectName: "comparison"
        width: (root.width - root.spacing) / 2
        height: root.height
        stats: presenter.comparison
        cardType: presenter.cardType
    }
}

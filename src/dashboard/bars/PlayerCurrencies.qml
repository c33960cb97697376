import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// The coins and gems, for a screen that covers the currencies bar.
Row {
    objectName: "balances"
    spacing: Theme.margin

    PlayerCurrenciesBarPresenter { id: presenter }

    Heading { rich: presenter.coinsWithIcon; size: 18 }
    Heading { rich: presenter.gemsWithIcon; size: 18 }
}

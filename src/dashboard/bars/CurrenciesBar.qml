import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

InputBlocker {
    function targetOf(currency: string): point {
        return (currency === "GlintGems" ? gems : currency === "Energy" ? energy : coins).target;
    }

    objectName: "currenciesBar"
    width: parent.width
    height: DashboardLayout.currenciesBar

    PlayerCurrenciesBarPresenter { id: presenter }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ground }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: Theme.line
    }
    CurrencyAmount {
        id: energy

        objectName: "energy"
        x: 10
        y: 6
        icon: "energy"
        text: presenter.energy + "/100"
        onActivated: presenter.openEnergy()
    }
    CurrencyAmount {
        id: coins

        objectName: "coins"
        x: 131
        y: 6
        icon: "coin"
        text: presenter.coins
        onActivated: presenter.openCoins()
    }
    CurrencyAmount {
        id: gems

        objectName: "gems"
        x: 252
        y: 6
        icon: "gem"
        text: presenter.gems
        onActivated: presenter.openGems()
    }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// An amount that the player has won; it pops in.
SlantPanel {
    id: root

    // The name of a Currency
    property string currency
    property int amount
    property bool shown: true

    objectName: "reward" + currency
    width: label.implicitWidth + 40
    height: 44
    scale: shown ? 1 : 0
    color: Theme.raised
    bottomColor: Theme.panel
    borderColor: Display.currencyColor(currency)
    borderWidth: 1.5

    Behavior on scale {
        NumberAnimation { duration: 320; easing.type: Easing.OutBack }
    }

    Heading { id: label; anchors.centerIn: parent; rich: Display.currency(root.currency, root.amount); size: 28 }
}

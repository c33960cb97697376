import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

CampaignCell {
    id: root

    readonly property bool claimable: item.reached && !item.claimed

    // `position` is on the canvas
    signal claimRequested(point position)

    objectName: item.rewardId
    height: 180

    Rectangle { x: root.railX; y: root.rungY - 1; width: card.x - x; height: 3; color: card.borderColor }
    LightRays { anchors.centerIn: card; width: 260; visible: root.claimable; color: Theme.yellow; opacity: 0.7 }
    Hexagon {
        id: card

        // The rewards wind up the page from side to side.
        x: root.index % 2 === 0 ? 112 : root.width - width - 24
        y: root.rungY - height / 2
        width: 168
        height: 146
        flatTop: true
        color: root.item.reached ? Qt.tint(Theme.raised, Qt.alpha(root.leagueColor, 0.3)) : Theme.panel
        bottomColor: Theme.ground
        borderColor: root.claimable ? Theme.yellow : root.item.reached ? root.leagueColor : Theme.line
        borderWidth: 2

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.item.currency ? 8 : 24
            width: 112
            height: 88
            address: root.item.image
            opacity: root.item.claimed ? 0.4 : root.item.reached ? 1 : 0.8
        }
        Heading {
            objectName: "amount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 94
            height: 30
            visible: root.item.currency !== ""
            rich: visible ? Display.currency(root.item.currency, root.item.amount) : ""
            color: Qt.lighter(Display.currencyColor(root.item.currency), 1.4)
            opacity: root.item.claimed ? 0.5 : 1
        }
        Hexagon {
            objectName: "lock"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height / 2 - 2
            width: 30
            height: 34
            visible: !root.item.reached && !root.item.claimed
            color: Theme.night
            borderColor: card.borderColor
            borderWidth: 1.5

            Icon { anchors.centerIn: parent; name: "lock"; size: 17; tint: Theme.mutedText }
        }
        TextButton {
            objectName: "claim"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - 20
            width: 124
            height: 38
            visible: root.claimable
            text: Tr.text("rewards/claim")
            size: 21
            onActivated: root.claimRequested(card.mapToItem(root.ListView.view.parent, card.width / 2, card.height / 2))
        }
    }
}

import QtQuick
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// The levels still to come, over the bar that upgrades the card or buys copies of it.
Item {
    id: root

    required property CardDetailPresenter presenter

    anchors.fill: parent

    Connections {
        target: root.presenter

        function onLevelsReloaded() {
            list.positionViewAtBeginning();
        }
    }

    VirtualList {
        id: list

        objectName: "levels"
        x: 12
        y: 0
        width: parent.width - 24
        height: upgradeBar.y - y
        model: root.presenter.levels
        delegate: Panel {
            id: cell

            required property var item

            objectName: item.highlighted ? "nextLevel" : "laterLevel"
            width: list.width
            height: 170
            color: item.highlighted ? "#1d4a48" : Theme.panel
            borderColor: item.highlighted ? Theme.lime : Theme.line
            borderWidth: item.highlighted ? 2 : 1

            Heading {
                x: 16
                y: 7
                size: 22
                color: cell.item.highlighted ? Theme.lime : Theme.text
                text: Tr.text("LEVEL") + " " + cell.item.level
            }
            CardStatsBlock {
                x: 8
                y: 36
                width: parent.width - 22
                height: parent.height - y - 12
                stats: cell.item.stats
            }
        }
    }

    CardDetailBar {
        id: upgradeBar

        visible: root.presenter.upgradeTabContext === "Upgrade"
        notice: root.presenter.onMaxLevel ? Tr.text("cardDetail/maxLevel") : root.presenter.callingForUpgrade ? "" : Tr.text("cardDetail/notEnoughCards")
        noticeIcon: root.presenter.onMaxLevel ? "star" : "cards"

        TextButton {
            objectName: "upgrade"
            anchors.centerIn: parent
            width: 280
            height: 52
            color: Theme.lime
            rich: `${Tr.text("UPGRADE FOR")} ${root.presenter.upgradeCost}`
            onActivated: root.presenter.upgrade()

            GuideTarget { targetId: "CardDetailUpgradeButton" }
        }
    }
    CardDetailPurchaseBar { visible: !upgradeBar.visible }
}

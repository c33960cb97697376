pragma ComponentBehavior: Bound
import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

CampaignCell {
    id: root

    objectName: "tier" + item.tier
    height: 370

    component Stake: SlantPanel {
        id: stake

        property alias text: label.text
        property alias textColor: label.color

        width: 112
        height: 30
        color: Theme.night

        Row {
            anchors.centerIn: parent
            spacing: 5

            Heading { id: label; size: 18 }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 15; tint: stake.textColor }
        }
    }

    Rectangle { x: root.railX; y: root.rungY - 1; width: card.x - x; height: 3; color: card.borderColor }
    Panel {
        id: card

        x: 96
        y: 14
        width: root.width - x - Theme.margin
        height: root.height - 2 * y
        cut: 22
        color: Qt.tint(Theme.panel, Qt.alpha(root.leagueColor, root.item.reached ? 0.5 : 0.25))
        bottomColor: Theme.ground
        borderColor: root.item.reached ? Qt.lighter(root.leagueColor, 1.2) : Theme.line
        borderWidth: 2

        LightRays { anchors.centerIn: badge; width: 250; color: Qt.lighter(root.leagueColor, 1.4); opacity: root.item.reached ? 0.9 : 0.4 }
        LeagueIcon {
            id: badge

            anchors.horizontalCenter: parent.horizontalCenter
            y: 30
            width: 128
            league: root.item.league
            tier: root.item.tier
            showTier: true
        }
        Icon {
            objectName: "lock"
            x: parent.width - width - 14
            y: 15
            visible: !root.item.reached
            name: "lock"
            size: 22
            tint: Theme.mutedText
        }
        Heading {
            x: 12
            y: 192
            width: parent.width - 2 * x
            height: 40
            horizontalAlignment: Text.AlignHCenter
            text: Tr.text(`T${root.item.tier}CampaignTitle`)
            size: 34
        }
        Paragraph { x: 16; y: 232; width: parent.width - 2 * x; height: 54; text: Tr.text(`T${root.item.tier}CampaignDescription`); size: 13 }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height - height - 16

            Stake { text: `${Tr.text("Win")} ${root.item.winFans}`; textColor: Theme.green }
            Stake { text: `${Tr.text("Loss")} ${root.item.lossFans}`; textColor: Qt.lighter(Theme.red, 1.3) }
        }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// From the bottom up: the pack slots, the play button, the campaign, and the league's badge in the room that is left.
Item {
    id: root

    // Lies inside the campaign button
    property alias fansBar: fansBar.data
    // Lies to the right of the league's badge
    property alias offer: offer.data
    readonly property color leagueColor: Display.leagueColor(standing.league)

    objectName: "homePage"
    anchors.fill: parent
    visible: presenter.active

    HomePagePresenter {
        id: presenter

        onContainerArrived: slot => (slotViews.itemAt(slot) as DropContainerSlot).flyIn()
    }
    PlayerLeaguePresenter { id: standing }

    Item {
        id: hero

        readonly property real badgeSize: Math.min(190, height - 50)

        width: root.width
        height: campaign.y - y

        LightRays { anchors.centerIn: badge; width: hero.badgeSize * 2.7; color: root.leagueColor; opacity: 0.75 }

        LeagueIcon {
            id: badge

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            width: hero.badgeSize
            league: standing.league
        }

        Heading {
            objectName: "league"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: badge.bottom
            text: standing.league === "" ? "" : Tr.text(standing.league)
                + (standing.league === "Academy" ? "" : ` · ${Tr.text("TIER")} ${standing.tier}`)
            size: 28
            style: Text.Outline
            styleColor: Theme.night
        }
        // Between the pack stack and the offer
        PlayerLevelBar {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: 170
        }
    }

    Item {
        id: offer

        x: root.width - width - Theme.gap
        y: 14
        width: 84
        height: 100
    }

    UIButton {
        id: campaign

        objectName: "campaign"
        x: Theme.margin
        y: play.y - height - Math.max(14, (root.height - 547) / 7)
        width: root.width - 2 * Theme.margin
        height: 76
        pressedScale: 0.975
        pressDuration: Theme.tilePress
        onActivated: presenter.openCampaign()

        Panel { anchors.fill: parent; color: Qt.alpha(Theme.panel, 0.92) }
        Icon { x: 14; y: 9; name: "campaign"; size: 20; tint: root.leagueColor }
        Heading { x: 40; y: 6; height: 26; text: Tr.text("home/campaign"); size: 21 }
        Icon { x: parent.width - 28; y: 11; name: "chevron"; size: 16; tint: Theme.mutedText }
        Item { id: fansBar; x: 12; y: 30; width: parent.width - 24; height: 40 }
        NewItemsIndicator { x: parent.width - width + 6; y: -8; count: presenter.unclaimedRewards }
    }

    PlayButton {
        id: play

        anchors.horizontalCenter: parent.horizontalCenter
        y: slotRow.y - height - 6
        color: root.leagueColor
        reconnect: presenter.gameInProgress
        onActivated: presenter.play()
    }

    Row {
        id: slotRow

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - height - 14
        spacing: 7

        Repeater {
            id: slotViews

            model: presenter.chestSlots

            DropContainerSlot {
                required property var item

                container: item
                arrivalPoint: Qt.point(root.width / 2 - slotRow.x - x, hero.y + hero.height / 2 - slotRow.y)
            }
        }
    }
}

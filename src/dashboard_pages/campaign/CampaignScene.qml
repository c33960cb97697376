pragma ComponentBehavior: Bound
import QtQuick
import Qt.labs.qmlmodels
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

Page {
    id: root

    // The league of the rungs in view
    property string league: "Talent"
    property color leagueColor: Display.leagueColor(league)

    function followLeague() {
        const cell = list.itemAt(0, list.contentY + 463) as CampaignCell;
        if (cell && cell.index > 0)
            league = cell.item.league;
    }

    function showFirstStep() {
        // The first jump only guesses where the list ends, as its rows differ in height.
        for (let jump = 0; jump < 2; ++jump)
            list.positionViewAtIndex(presenter.firstStep, ListView.Beginning);
        followLeague();
    }

    objectName: "campaignPage"
    visible: presenter.active

    // The list has its size only once the page is on the stage.
    Timer { id: firstStepTimer; interval: 1; running: true; onTriggered: root.showFirstStep() }
    CampaignPagePresenter { id: presenter; onRewardClaimed: claimedSound.play(); onFirstStepChanged: firstStepTimer.restart() }
    SoundFeedback { id: claimedSound; sound: ["reward_claimed"] }

    Picture { anchors.fill: parent; address: "stadium"; fillMode: Image.PreserveAspectCrop; opacity: 0.35 }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(root.leagueColor, 0.05) }
            GradientStop { position: 1; color: Qt.alpha(root.leagueColor, 0.35) }
        }
    }

    VirtualList {
        id: list

        objectName: "campaignList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: DashboardLayout.tabBar
        width: root.width
        spacing: 0
        // A cell's rail and glow reach into its neighbours.
        displayMarginBeginning: 100
        displayMarginEnd: 100
        emptyText: Tr.text("campaign/empty")
        model: presenter.steps
        onContentYChanged: root.followLeague()
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "tier"

                CampaignTierCell {}
            }
            DelegateChoice {
                roleValue: "reward"

                CampaignRewardCell {
                    onClaimRequested: position => presenter.claimReward(position, item.rewardId)
                }
            }
        }
    }

    Rectangle {
        id: header

        y: DashboardLayout.pagesTop
        width: root.width
        height: 58
        color: Qt.alpha(Theme.night, 0.85)

        Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 2; color: root.leagueColor }
        PageTitle { text: Tr.text("home/campaign"); onBackRequested: presenter.close() }
        Row {
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: 8
            spacing: 6

            Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 22 }
            Heading { objectName: "playerFans"; height: 40; rightPadding: 4; text: presenter.fans; size: 26 }
            RemoteImage { hexagonal: true; url: presenter.avatarUrl; logger: "CampaignPagePresenter"; borderColor: Theme.yellow }
        }
    }

    InputBlocker {
        objectName: "claiming"
        anchors.fill: parent
        visible: presenter.claiming

        Rectangle { anchors.fill: parent; color: Qt.alpha(Theme.night, 0.5) }
        Spinner { anchors.centerIn: parent }
    }
}

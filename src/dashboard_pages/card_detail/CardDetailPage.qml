import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

Page {
    id: root

    objectName: "cardDetail"
    visible: detail.active

    CardDetailPresenter { id: detail }
    BuiltWhenShown {
        anchors.fill: parent
        shown: detail.active

        sourceComponent: Item {
            Rectangle {
                width: parent.width
                height: tabs.y
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha(tile.glow, 0.35) }
                    GradientStop { position: 1; color: Qt.alpha(tile.glow, 0) }
                }
            }
            Heading {
                objectName: "fullName"
                x: Theme.margin
                y: 4
                width: parent.width - x - 60
                height: 38
                size: 34
                text: detail.name
            }
            PlayerCurrencies { x: Theme.margin; y: 40 }
            IconButton {
                objectName: "close"
                x: parent.width - width - 12
                y: 10
                icon: "close"
                onActivated: detail.close()
            }

            Connections {
                target: detail

                function onUpgradeSucceeded() {
                    flourish.play();
                }
            }
            CardRevealEffect { id: burst; anchors.centerIn: tile }
            GameCardTile {
                id: tile

                objectName: "detailedCard"
                x: Theme.margin
                y: 68
                width: Math.min(184, Math.round(root.height * 0.225))
                enabled: false
                card: detail.card
            }
            Panel {
                anchors.left: tile.right
                anchors.right: parent.right
                anchors.top: tile.top
                anchors.bottom: showUpgrade.visible ? showUpgrade.top : tile.bottom
                anchors.leftMargin: 12
                anchors.rightMargin: Theme.margin
                anchors.bottomMargin: showUpgrade.visible ? Theme.gap : 0

                Row {
                    id: level

                    x: parent.width - width - 12
                    y: 4
                    spacing: 4

                    Heading {
                        id: currentLevel

                        objectName: "currentLevel"
                        size: 24
                        color: Theme.yellow
                        text: detail.level === 0 ? "-" : detail.level
                    }
                }
                // The upgrade's flourish: a burst behind the card, and the level grows and shrinks again
                SequentialAnimation {
                    id: flourish

                    function play() {
                        stop();
                        currentLevel.scale = 1;
                        burst.playInColor(tile.glow);
                        start();
                    }

                    NumberAnimation { target: currentLevel; property: "scale"; to: 2.5; duration: 500; easing.type: Easing.OutQuart }
                    NumberAnimation { target: currentLevel; property: "scale"; to: 1; duration: 500; easing.type: Easing.InQuart }
                }
                CardStatsBlock {
                    objectName: "cardStats"
                    anchors.fill: parent
                    anchors.margins: 12
                    anchors.topMargin: 34
                    stats: detail.stats
                }
            }
            TextButton {
                id: showUpgrade

                objectName: "showUpgrade"
                anchors.left: tile.right
                anchors.right: parent.right
                anchors.bottom: tile.bottom
                anchors.leftMargin: 12
                anchors.rightMargin: Theme.margin
                height: 38
                visible: detail.callingForUpgrade
                color: Theme.lime
                icon: "upgrade"
                text: Tr.text("cardDetail/ready")
                onActivated: detail.showUpgrade()

                SequentialAnimation on scale {
                    running: showUpgrade.visible
                    loops: Animation.Infinite

                    NumberAnimation { from: 1; to: 1.04; duration: 500; easing.type: Easing.InOutSine }
                    NumberAnimation { to: 1; duration: 500; easing.type: Easing.InOutSine }
                }
            }

            Row {
                id: tabs

                x: 12
                y: tile.y + tile.height + 12

                SwitchButton {
                    objectName: "yourTeamTab"
                    width: root.width / 2 - 12
                    icon: "users"
                    text: Tr.text("cardDetail/yourTeam")
                    guideId: "CardDetailYourTeamTab"
                    selected: detail.tab === "YourTeam"
                    onActivated: detail.showTab("YourTeam")

                    ButtonPressDownObserver {}
                }
                SwitchButton {
                    objectName: "upgradeTab"
                    width: root.width / 2 - 12
                    icon: "upgrade"
                    text: Tr.text("cardDetail/upgrade")
                    guideId: "CardDetailUpgradeTab"
                    selected: detail.tab === "Upgrade"
                    onActivated: detail.showTab("Upgrade")

                    ButtonPressDownObserver {}
                }
            }
            Item {
                anchors.fill: parent
                anchors.topMargin: tabs.y + tabs.height + 10

                CardDetailTeamTab { presenter: detail; visible: detail.tab === "YourTeam" }
                CardDetailUpgradeTab { presenter: detail; visible: detail.tab === "Upgrade" }
            }
        }
    }
}

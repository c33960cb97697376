import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// Every upgrade gets a fresh view, whose timeline starts by itself.
Loader {
    anchors.fill: parent
    active: presenter.active

    CardUpgradePresenter { id: presenter }

    sourceComponent: Page {
        id: page

        // Counts the four values as they are revealed, and then the goal
        property real revealed: 0
        property bool finished: false
        readonly property color rarityColor: Display.rarityColor(presenter.rarity)
        readonly property color glow: Qt.lighter(rarityColor, 1 / Math.max(0.1, rarityColor.hsvValue))

        objectName: "cardUpgrade"
        clip: true

        BackKeyPresenter { onPressed: presenter.close() }
        SoundFeedback { sound: "reveal_music"; pauses: ["menu_music"]; playOnEnable: true; stopOnDisable: true }
        SoundFeedback { id: upgradeSound; sound: "upgrade" }

        LightRays {
            anchors.centerIn: portrait
            width: 560
            color: page.glow
        }
        CardRevealEffect { id: burst; anchors.centerIn: portrait }
        // The footballer on the background of the card or of its rarity
        Item {
            id: portrait

            objectName: "upgradedPortrait"
            anchors.horizontalCenter: parent.horizontalCenter
            y: (page.height - height - 380) / 2 + 8
            width: Math.round(page.height * 0.21)
            height: Math.round(width * 1.3)

            Picture { anchors.fill: parent; address: presenter.background }
            Picture {
                x: parent.width * 0.055
                y: parent.width * 0.07
                width: parent.width * 0.89
                height: width
                address: presenter.portrait
            }
        }
        Column {
            anchors.top: portrait.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 5

            Heading {
                id: level

                anchors.horizontalCenter: parent.horizontalCenter
                objectName: "newLevel"
                height: 54
                size: 48
                text: presenter.levelText
            }
            Repeater {
                model: presenter.values

                CardUpgradeValue {
                    required property int index

                    stat: ["skill", "hype", "bonus", presenter.keeper ? "defence" : "accuracy"][index]
                    revealed: page.revealed > index
                }
            }
            Item { width: 1; height: 4 }
            CardGoal {
                id: goal

                anchors.horizontalCenter: parent.horizontalCenter
                width: 220
                reachOnly: true
                stats: page.revealed >= 4 ? presenter.gridAfter : presenter.gridBefore
            }
        }
        UIButton {
            objectName: "closeUpgrade"
            anchors.fill: parent
            visible: page.finished
            pressedScale: 1
            onActivated: presenter.close()

            Heading {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 18
                size: 22
                color: Theme.mutedText
                text: Tr.text("cardUpgrade/tapToClose")
            }
        }

        SequentialAnimation {
            running: true

            NumberAnimation { target: portrait; property: "scale"; from: 0.5; to: 1; duration: 350; easing.type: Easing.OutBack }
            NumberAnimation { target: portrait; property: "scale"; to: 0.86; duration: 450; easing.type: Easing.InQuad }
            ScriptAction {
                script: {
                    presenter.updateLevelText();
                    level.color = Theme.yellow;
                    burst.playInColor(page.glow);
                    upgradeSound.play();
                }
            }
            NumberAnimation { targets: [portrait, level]; property: "scale"; from: 1.3; to: 1; duration: 450; easing.type: Easing.OutBack }
            NumberAnimation { target: page; property: "revealed"; to: 4; duration: 1500 }
            NumberAnimation { target: goal; property: "scale"; from: 1.15; to: 1; duration: 350; easing.type: Easing.OutBack }
            PropertyAction { target: page; property: "finished"; value: true }
        }
    }
}

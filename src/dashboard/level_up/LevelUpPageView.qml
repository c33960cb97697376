import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The old level swells and bursts into the new one; then the rewards pop in.
Page {
    id: root

    required property LevelUpPagePresenter presenter
    property bool isRaised: false
    property bool rewardsShown: false

    objectName: "levelUp"

    SoundFeedback { id: fanfare; sound: ["level_up"] }

    SequentialAnimation {
        running: true

        NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: 400; easing.type: Easing.OutBack }
        NumberAnimation { target: badge; property: "scale"; to: 1.4; duration: 500; easing.type: Easing.InBack }

        ScriptAction {
            script: {
                root.isRaised = true;
                effect.playInColor(Theme.yellow);
                fanfare.play();
            }
        }

        NumberAnimation { target: badge; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBack }
        PropertyAction { target: root; property: "rewardsShown"; value: true }
    }

    Item {
        x: root.width / 2
        y: column.y + badge.y + badge.height / 2

        LightRays { anchors.centerIn: parent; width: 700; color: root.isRaised ? Theme.orange : Theme.blue; opacity: 0.7 }
        CardRevealEffect { id: effect; grandeur: 0.8 }
    }

    Column {
        id: column

        y: (root.height - 90 - height) / 2
        width: root.width
        spacing: 16

        Hexagon {
            id: badge

            anchors.horizontalCenter: parent.horizontalCenter
            width: 124
            height: 140
            color: root.isRaised ? Theme.yellow : Theme.lightBlue
            bottomColor: root.isRaised ? Theme.orange : Theme.player
            borderColor: Theme.text
            borderWidth: 4

            Heading {
                objectName: "newLevel"
                anchors.centerIn: parent
                text: root.presenter.newLevel - (root.isRaised ? 0 : 1)
                size: 84
                color: Theme.darkText
            }
        }

        RevealedCard {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 116
            visible: count > 0
            scale: root.rewardsShown ? 1 : 0
            card: root.presenter.card
            count: root.presenter.cardCount
            countFormat: "x%1"

            Behavior on scale {
                NumberAnimation { duration: 320; easing.type: Easing.OutBack }
            }
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            CurrencyReward { currency: "GlintCoins"; amount: root.presenter.coins; shown: root.rewardsShown }
            CurrencyReward { currency: "Energy"; amount: root.presenter.energy; shown: root.rewardsShown }
        }
    }

    TextButton {
        objectName: "closeLevelUp"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height - 84
        width: 220
        height: 54
        visible: root.rewardsShown
        text: Tr.text("common/continue")
        onActivated: root.presenter.close()
    }
}

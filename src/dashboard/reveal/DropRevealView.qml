import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// One reveal: the pack, its cards one by one, and the summary.
Page {
    id: root

    property bool premium: false
    property string packPicture
    readonly property bool isSealed: course.phase === "PackNotOpenYet"
    readonly property bool isSummary: course.phase === "Summary"
    // The rarity of the card that was turned over last
    property string rarity
    readonly property color light: rarity && !isSummary ? effect.color : premium ? Theme.orange : Theme.blue

    signal closeRequested

    function stackCard(index) {
        return deck.itemAt(index) as RevealStackCard;
    }

    function reveal(card) {
        rarity = card.rarity;
        effect.play(rarity);
        card.turnOver(effect.color);
        cardSound.play();
        haptics.perform();
        whiteOut.restart();
    }

    objectName: "dropReveal"

    DropRevealViewPresenter {
        id: course

        onCardRevealed: index => root.reveal(root.stackCard(index))
        onCardProgressStarted: index => root.stackCard(index).playProgressAnimation()
        onCloseRequested: root.closeRequested()
    }

    SoundFeedback { sound: ["reveal_music"]; pauses: ["menu_music"]; playOnEnable: true; stopOnDisable: true }
    SoundFeedback { id: packSound; sound: ["pack_open"] }
    SoundFeedback {
        id: cardSound

        sound: ["card_reveal"]
        playSounds: [{ sounds: ["reveal_" + (root.rarity || "Brown").toLowerCase()], delay: 0 }]
    }
    HapticFeedback { id: haptics }

    Picture { anchors.fill: parent; address: "stadium"; fillMode: Image.PreserveAspectCrop; opacity: 0.22 }

    Item {
        id: stage

        x: root.width / 2
        y: root.height * 0.45

        LightRays { anchors.centerIn: parent; width: 820; color: root.light; opacity: root.isSummary ? 0.35 : 0.7 }
        CardRevealEffect { id: effect; visible: !root.isSummary }

        Item {
            x: -100
            y: -130
            visible: root.rarity !== "" && !root.isSummary

            Repeater {
                id: deck

                model: course.stack

                RevealStackCard {
                    required property int index
                    required property var item

                    card: item.card
                    count: item.count
                    depth: index - course.topCard
                    countShown: course.topCardCountShown
                }
            }
        }

        RevealPack {
            anchors.centerIn: parent
            opacity: root.isSummary ? 0 : 1
            address: root.packPicture
            open: !root.isSealed
            onOpenChanged: packSound.play()
            onLanded: course.allowTapping()
            onTornOpen: course.displayTopCardCount()
        }
    }

    RevealSummary {
        id: summary

        anchors.centerIn: parent
        anchors.verticalCenterOffset: -30
        presenter: course
        visible: root.isSummary
    }

    SequentialAnimation {
        running: root.isSummary

        NumberAnimation { target: summary; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
        ScriptAction { script: course.displaySummaryCards() }
        PauseAnimation { duration: 150 * summary.cardCount + 300 }

        ScriptAction {
            script: {
                course.allowTapping();
                course.allowTapToClose();
            }
        }
    }

    Rectangle {
        id: flash

        anchors.fill: parent
        visible: opacity > 0
        opacity: 0

        NumberAnimation { id: whiteOut; target: flash; property: "opacity"; from: 0.15 + 0.6 * effect.grandeur; to: 0; duration: 380 }
    }

    UIButton {
        objectName: "revealTap"
        anchors.fill: parent
        interactable: course.tappingAllowed
        clickSound: false
        onActivated: course.onTapButtonClicked()
    }

    Row {
        objectName: "cardsLeft"
        x: Theme.margin + 4
        y: root.height - 64
        visible: course.phase === "PackIsOpen"
        spacing: Theme.gap

        Picture { width: 32; height: 42; address: "cards/back" }
        Heading { height: 42; text: course.cardsLeft; size: 36 }
    }

    TextButton {
        objectName: "skipReveal"
        x: root.width - width - Theme.margin
        y: root.height - 62
        height: 40
        visible: !root.isSummary
        text: Tr.text("reveal/skip")
        color: Theme.raised
        onActivated: course.proceedToDropSummary()
    }

    // Closes at any moment: a small close in the corner until the summary, where it is the way on.
    TextButton {
        objectName: "dismissReveal"
        x: root.isSummary ? (root.width - width) / 2 : root.width - width - Theme.margin
        y: root.isSummary ? root.height - 84 : Theme.margin
        width: root.isSummary ? 220 : 96
        height: root.isSummary ? 54 : 36
        text: Tr.text(root.isSummary ? "common/continue" : "common/close")
        color: root.isSummary ? Theme.yellow : Theme.raised
        onActivated: root.closeRequested()
    }
}

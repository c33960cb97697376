import QtQuick
import Quendrel.Platform
import Quendrel.Foundation
import Quendrel.Domain

// A card with the bar of its spare copies under it. Give it a width; the height follows.
UIButton {
    id: root

    // A GameCardModelPtr
    property alias card: presenter.card
    property bool showProgressBar: presenter.showProgressBar
    // Draws the art on Qt's loading thread: for a card made ready out of sight
    property bool asynchronous
    readonly property alias cardId: presenter.cardId
    readonly property alias name: presenter.name
    readonly property alias rarity: presenter.rarity
    // The rarity's colour at full brightness, for whatever shines around the card
    readonly property color glow: Qt.lighter(rarityColor, 1 / Math.max(0.1, rarityColor.hsvValue))
    readonly property color rarityColor: Display.rarityColor(rarity)
    readonly property real faceHeight: width * 1.3
    // The card is designed 200 units wide
    readonly property real unit: width / 200

    function playProgressAnimation() {
        presenter.playProgressAnimation();
    }

    objectName: "card" + presenter.cardId
    implicitWidth: 100
    implicitHeight: faceHeight + (showProgressBar ? 40 * unit : 0)
    interactable: presenter.hasCard
    onActivated: presenter.requestDetail()

    GameCardPresenter {
        id: presenter

        onCounted: progress.pulse()
    }

    component Layer: AssetImage {
        property real unit
        property rect place: Qt.rect(0, 0, 200, 260)

        x: place.x * unit
        y: place.y * unit
        width: place.width * unit
        height: place.height * unit
    }

    Item {
        visible: presenter.hasCard

        Layer {
            unit: root.unit
            asynchronous: root.asynchronous
            address: presenter.background
            tint: presenter.unowned ? "#596080" : "white"
        }

        Layer {
            unit: root.unit
            asynchronous: root.asynchronous
            place: Qt.rect(11, 14, 178, 178)
            address: presenter.portrait
            tint: presenter.unowned ? "#3a4266" : presenter.blackOverlay ? "#767c94" : "white"
        }

        Layer {
            unit: root.unit
            asynchronous: root.asynchronous
            address: presenter.frame
            tint: presenter.unowned ? "#8088a8" : "white"
        }

        Layer {
            objectName: presenter.callingForUpgrade ? "upgradeArrow" : "typeIcon"
            unit: root.unit
            asynchronous: root.asynchronous
            place: Qt.rect(20, 20, 30, 30)
            address: presenter.callingForUpgrade ? "cards/upgrade" : presenter.cardType === "Keeper" ? "icons/glove" : "icons/boot"
            tint: texts.ink

            SequentialAnimation on scale {
                running: presenter.callingForUpgrade && root.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation { to: 1.3; duration: 420; easing.type: Easing.OutQuad }
                NumberAnimation { to: 1; duration: 420; easing.type: Easing.InQuad }
            }
        }

        CountryFlag {
            x: 149 * root.unit
            y: 25 * root.unit
            width: 33 * root.unit
            countryCode: presenter.countryCode
            asynchronous: root.asynchronous
            opacity: presenter.unowned ? 0.6 : 1
        }

        Layer {
            objectName: "unowned"
            visible: presenter.unowned
            unit: root.unit
            asynchronous: root.asynchronous
            place: Qt.rect(78, 132, 44, 44)
            address: visible ? "icons/lock" : ""
        }

        // Texts are scaled as a whole, so that they keep their proportions at every size.
        Item {
            id: texts

            readonly property color ink: presenter.unowned ? Theme.mutedText : Theme.text

            width: 200
            scale: root.unit
            transformOrigin: Item.TopLeft

            Heading {
                objectName: "tier"
                x: 145; y: 51; width: 41; height: 30
                horizontalAlignment: Text.AlignHCenter
                size: 27
                color: texts.ink
                text: presenter.tier
            }

            Heading {
                objectName: "name"
                x: 16; y: 190; width: 168; height: 33
                horizontalAlignment: Text.AlignHCenter
                size: 32
                color: texts.ink
                text: presenter.name
            }

            Heading {
                objectName: "level"
                x: 60; y: 221; width: 80; height: 26
                horizontalAlignment: Text.AlignHCenter
                size: 24
                color: texts.ink
                text: presenter.levelText
            }

            CardProgressBar {
                id: progress

                visible: root.showProgressBar
                x: 6; y: 266; width: 188; height: 33
                atMaximum: presenter.onMaxLevel
                ready: presenter.callingForUpgrade
                text: presenter.progressText
                fraction: presenter.progress
                stepDuration: presenter.stepMilliseconds
            }
        }
    }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// The two cards of the round along the bottom edge, each under its side's hype.
Item {
    id: root

    // Where hype flies in from, in this item's units
    property point hypeOrigin
    property bool opponentHasHype: true
    // What a tap on each card is known by to the guide
    property GuideTarget playerCard
    property GuideTarget opponentCard

    objectName: "cardsPanel"
    height: 176
    visible: presenter.active

    CardsPanelPresenter {
        id: presenter

        onRoleAnnounced: role => {
            roleCall.text = Tr.text(role === "Striker" ? "match/you_shoot" : "match/you_keep");
            announcement.restart();
        }
    }

    Repeater {
        model: [true, false]

        Item {
            id: side

            required property bool modelData

            x: modelData ? 10 : root.width - width - 10
            width: slot.width
            height: root.height

            HypeMeter {
                x: side.modelData ? 0 : side.width - width
                y: slot.y + slot.height * (1 - slot.scale) - height - 4
                visible: side.modelData || root.opponentHasHype
                isPlayer: side.modelData
                origin: Qt.point(root.hypeOrigin.x - side.x - x, root.hypeOrigin.y - y)
            }
            Binding {
                target: root
                property: side.modelData ? "playerCard" : "opponentCard"
                value: slot.guideTarget
            }
            Connections {
                target: presenter

                function onBonusAnimated(isPlayer: bool) {
                    if (isPlayer === side.modelData)
                        slot.animateBonus();
                }
            }
            CardSlot {
                id: slot

                y: side.height - height - 10
                isPlayer: side.modelData
                small: presenter.small
            }
        }
    }

    Heading {
        id: roleCall

        anchors.horizontalCenter: parent.horizontalCenter
        y: root.hypeOrigin.y + 70
        size: 54
        opacity: 0
        style: Text.Outline
        styleColor: Theme.night
    }
    SequentialAnimation {
        id: announcement

        ParallelAnimation {
            NumberAnimation { target: roleCall; property: "opacity"; from: 0; to: 1; duration: 200 }
            NumberAnimation { target: roleCall; property: "scale"; from: 1.8; to: 1; duration: 350; easing.type: Easing.OutBack }
        }
        PauseAnimation { duration: 1200 }
        NumberAnimation { target: roleCall; property: "opacity"; to: 0; duration: 250 }
    }
}

import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// One side's card of the round with its live power. A press turns it over to its stats.
Item {
    id: root

    property alias isPlayer: presenter.isPlayer
    // The cards step back while the shot is taken
    property bool small
    property bool statsVisible

    readonly property color side: isPlayer ? Theme.player : Theme.opponent
    // What a tap on the card is known by to the guide
    readonly property GuideTarget guideTarget: cardTarget

    function animateBonus() {
        presenter.animateBonus();
    }

    objectName: isPlayer ? "playerSlot" : "opponentSlot"
    width: 168
    height: 130
    visible: presenter.hasCard
    scale: small ? 0.62 : 1
    transformOrigin: isPlayer ? Item.BottomLeft : Item.BottomRight

    Behavior on scale {
        NumberAnimation { duration: 400; easing.type: Easing.InOutCubic }
    }

    CardContainer {
        id: presenter

        onCardChanged: {
            root.statsVisible = false;
            dealt.restart();
        }
        onPowerRose: pulse.play(Theme.green)
        onPowerFell: pulse.play(Theme.red)
        onCardEffect: failure.restart()
        onBonusGiven: pulse.play(Theme.orange)
    }

    NumberAnimation { id: dealt; target: drop; property: "y"; from: 150; to: 0; duration: 420; easing.type: Easing.OutBack }
    SequentialAnimation {
        id: failure

        loops: 3
        NumberAnimation { target: drop; property: "x"; to: -7; duration: 50 }
        NumberAnimation { target: drop; property: "x"; to: 7; duration: 90 }
        NumberAnimation { target: drop; property: "x"; to: 0; duration: 50 }
    }
    ParallelAnimation {
        id: pulse

        function play(color) {
            flash.from = color;
            restart();
        }

        NumberAnimation { target: power; property: "scale"; from: 1.7; to: 1; duration: 500; easing.type: Easing.OutBack }
        ColorAnimation { id: flash; target: power; property: "color"; to: "white"; duration: 1400; easing.type: Easing.InQuad }
    }

    SlantPanel {
        objectName: "power"
        x: root.isPlayer ? 92 : 0
        y: 56
        width: 76
        height: 68
        leftSlant: root.isPlayer ? 0 : 10
        rightSlant: root.isPlayer ? 10 : 0
        color: root.side
        bottomColor: Qt.darker(color, 2.2)
        borderColor: Qt.lighter(color, 1.4)
        borderWidth: 1

        GuideTarget { targetId: root.isPlayer ? "playerPower" : "opponentPower" }
        Heading {
            id: power

            anchors.horizontalCenter: parent.horizontalCenter
            y: 2
            size: 40
            text: presenter.power
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 47
            size: 9
            bold: true
            text: Tr.text(presenter.cardType === "Keeper" ? "match/defence" : "match/attack").toUpperCase()
        }
    }

    Flipable {
        id: card

        x: root.isPlayer ? 0 : root.width - width
        width: 100
        height: 130
        transform: [
            Rotation {
                id: turn

                origin.x: card.width / 2
                origin.y: card.height / 2
                axis { x: 0; y: 1; z: 0 }
                angle: root.statsVisible ? 180 : 0

                Behavior on angle {
                    NumberAnimation { duration: 300; easing.type: Easing.InOutQuad }
                }
            },
            Translate { id: drop }
        ]

        front: GameCardTile {
            width: card.width
            card: presenter.card
            showProgressBar: false
        }
        // Built while the card is turned, not each time that a card is dealt
        back: Loader {
            width: card.width
            height: card.height
            active: turn.angle > 0

            sourceComponent: Panel {
                cut: 8
                borderColor: root.side

                CardStatsBlock {
                    anchors.fill: parent
                    anchors.margins: 7
                    stats: presenter.stats
                }
            }
        }
    }
    // The card of the next part, out of sight, so that its art is drawn by the time that it is dealt
    GameCardTile {
        objectName: ""
        x: card.x
        width: card.width
        opacity: 0
        enabled: false
        asynchronous: true
        card: presenter.nextCard
        showProgressBar: false
    }
    UIButton {
        objectName: "toggleStats"
        anchors.fill: card
        onActivated: root.statsVisible = !root.statsVisible

        GuideTarget {
            id: cardTarget

            targetId: root.isPlayer ? "playerCard" : "opponentCard"
        }
    }
}

import QtQuick
import Quendrel.Domain
import Quendrel.Platform

// A position of the line-up: its card, which turns over to show its stats, or an empty place. Give it a width.
UIButton {
    id: root

    // A row of `CardSlotRows`
    required property var item
    // 0 for the front, 1 for the back
    property int side: 0
    // From 0, the front, to 1, the back
    property real turn: side
    readonly property bool filled: item.card !== undefined

    // Turns the slot over to its other face after the delay; each call turns it once.
    function flipAfter(delay) {
        flipTimer.createObject(root, {interval: delay});
    }

    objectName: "slot" + item.position
    height: width * 1.5
    interactable: filled

    Behavior on turn {
        NumberAnimation { duration: 300; easing.type: Easing.InOutSine }
    }

    Component {
        id: flipTimer

        Timer {
            running: true
            onTriggered: {
                root.side = 1 - root.side;
                destroy();
            }
        }
    }

    Item {
        anchors.fill: parent
        visible: root.filled
        transform: Scale {
            origin.x: root.width / 2
            xScale: Math.abs(1 - 2 * root.turn)
        }

        GameCardTile {
            id: tile

            width: root.width
            visible: root.turn < 0.5
            enabled: false
            card: root.item.card
        }
        Loader {
            anchors.fill: parent
            active: root.turn >= 0.5
            sourceComponent: Panel {
                borderColor: tile.glow
                borderWidth: 2

                Heading {
                    x: 8
                    y: 5
                    width: parent.width - 16
                    horizontalAlignment: Text.AlignHCenter
                    size: 19
                    text: tile.name
                }
                CardStatsBlock {
                    anchors.fill: parent
                    anchors.margins: 8
                    anchors.topMargin: 30
                    anchors.bottomMargin: 12
                    stats: root.item.stats
                }
            }
        }
    }
    Panel {
        width: root.width
        height: tile.faceHeight
        visible: !root.filled
        opacity: 0.7

        Icon {
            anchors.centerIn: parent
            name: root.item.cardType === "Keeper" ? "glove" : "boot"
            size: root.width * 0.4
            tint: Theme.mutedText
        }
    }
}

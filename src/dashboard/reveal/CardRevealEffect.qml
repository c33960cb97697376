import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The burst that greets a card. It has no size: put it behind the card's centre.
Item {
    id: root

    // The colour last played
    property color color: Theme.text
    // From 0 to 1; rarer cards get more of everything
    property real grandeur: 0
    readonly property var grandeurs: ({ Brown: 0, Green: 0.25, Silver: 0.5, Gold: 0.75, Diamond: 1 })
    property real progress: 1
    // Runs from the last card's colour to the new one
    property color ringColor: color

    function play(rarity) {
        grandeur = grandeurs[rarity] ?? 0;
        playInColor(Display.rarityLight(rarity));
    }

    function playInColor(newColor) {
        color = newColor;
        burst.restart();
    }

    Behavior on ringColor {
        ColorAnimation { duration: 400 }
    }

    NumberAnimation { id: burst; target: root; property: "progress"; from: 0; to: 1; duration: 1100 + 500 * root.grandeur }

    Item {
        id: waves

        readonly property real spread: 1 - Math.pow(1 - root.progress, 3)

        visible: root.progress < 1
        opacity: 1 - root.progress

        LightRays {
            anchors.centerIn: parent
            width: 600
            scale: 0.5 + waves.spread * (0.6 + 0.7 * root.grandeur)
            color: root.color
        }

        Repeater {
            model: 3

            Rectangle {
                required property int index

                anchors.centerIn: parent
                width: 200
                height: 200
                radius: 100
                scale: 0.8 + waves.spread * (0.8 + 0.65 * index)
                color: Qt.alpha(root.ringColor, 0.16)
                border.color: root.ringColor
                border.width: 3 - index
            }
        }

        Repeater {
            model: 18

            Hexagon {
                required property int index
                readonly property real distance: 90 + 130 * waves.spread

                x: Math.cos(index * Math.PI / 9) * distance - width / 2
                y: Math.sin(index * Math.PI / 9) * distance - height / 2
                width: 40
                height: 46
                scale: 0.6 + waves.spread
                rotation: index * 20
                color: Qt.alpha(root.color, 0.2)
                borderColor: root.color
                borderWidth: 1.5
            }
        }
    }

    ParticleBurst { progress: root.progress; count: 14 + 20 * root.grandeur; reach: 260; size: 20 }
    ParticleBurst { progress: root.progress; count: 16 + 32 * root.grandeur; reach: 330; address: "effects/shard"; color: root.color }

    Repeater {
        model: ["power", "target", "star", "hype", "shield"]

        ParticleBurst {
            required property string modelData
            required property int index

            progress: root.progress
            count: 1 + 3 * root.grandeur
            reach: 220 + 15 * index
            size: 26
            address: "icons/" + modelData
            color: index % 2 ? Theme.text : root.color
        }
    }
}

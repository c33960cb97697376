import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The burst that greets a card: particle images coloured over their lifetimes, and a bump of ellipses whose colour
// runs from the last card's to the new one. It has no size: put it behind the card's centre.
Item {
    id: root

    // The colour last played
    property color color: Theme.text
    // From 0 to 1; rarer cards get more of everything
    property real grandeur: 0
    readonly property var grandeurs: ({ Brown: 0, Green: 0.25, Silver: 0.5, Gold: 0.75, Diamond: 1 })
    property real progress: 1
    property var ellipseGradient: ({ color1: color, alpha1: 1, stop1: 0, color2: color, alpha2: 1, stop2: 1 })
    property color ringColor: color

    function play(rarity) {
        grandeur = grandeurs[rarity] ?? 0;
        colors.configureMainEffectColor(rarity);
        color = colors.lastSetColor();
        ellipseGradient = colors.ellipseGradient;
        ringColor = colors.ringColor;
        bump.restart();
        effect.play();
    }

    function playInColor(newColor) {
        ellipseGradient = { color1: color, alpha1: 1, stop1: 0, color2: newColor, alpha2: 1, stop2: 1 };
        color = newColor;
        ringColor = newColor;
        bump.restart();
        effect.configureMainEffectColor(newColor);
        effect.play();
    }

    // The colour at `time` of a gradient of two keys, alpha included
    function sample(gradient, time: real): color {
        const span = Math.max(0.0001, gradient.stop2 - gradient.stop1);
        const t = Math.max(0, Math.min(1, (time - gradient.stop1) / span));
        const from = gradient.color1;
        const to = gradient.color2;
        return Qt.rgba(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                       gradient.alpha1 + (gradient.alpha2 - gradient.alpha1) * t);
    }

    CardRevealEffectColorPresenter {
        id: colors

        rarityAttributes: [{ rarity: "Brown", color: Display.rarityLight("Brown") }, { rarity: "Green", color: Display.rarityLight("Green") },
            { rarity: "Silver", color: Display.rarityLight("Silver") }, { rarity: "Gold", color: Display.rarityLight("Gold") },
            { rarity: "Diamond", color: Display.rarityLight("Diamond") }]
        onMainEffectColorConfigured: newColor => effect.configureMainEffectColor(newColor)
    }
    CardRevealEffectPresenter {
        id: effect

        playOnLoop: false
        onPlayed: burst.restart()
    }

    NumberAnimation { id: burst; target: root; property: "progress"; from: 0; to: 1; duration: 1100 + 500 * root.grandeur }
    NumberAnimation { id: bump; target: ellipses; property: "time"; from: 0; to: 1; duration: 600; easing.type: Easing.OutCubic }

    // Small solid, medium glow, medium solid, large glow, large solid
    Item {
        id: ellipses

        property real time: 1

        visible: time < 1
        opacity: 1 - time * time

        Repeater {
            model: [{ size: 150, glow: false }, { size: 250, glow: true }, { size: 230, glow: false }, { size: 360, glow: true }, { size: 330, glow: false }]

            Rectangle {
                required property var modelData
                readonly property color tint: root.sample(root.ellipseGradient, ellipses.time)

                anchors.centerIn: parent
                width: modelData.size
                height: width
                radius: width / 2
                scale: 0.6 + 0.5 * ellipses.time
                color: Qt.alpha(tint, modelData.glow ? 0.1 : 0)
                border.color: Qt.alpha(tint, modelData.glow ? 0.25 : 0.8)
                border.width: modelData.glow ? 10 : 2
            }
        }
    }

    Item {
        id: waves

        readonly property real spread: 1 - Math.pow(1 - root.progress, 3)
        readonly property var gradients: effect.gradients

        visible: root.progress < 1

        // The rays keep their own colour.
        LightRays {
            anchors.centerIn: parent
            width: 600
            opacity: 1 - root.progress
            scale: 0.5 + waves.spread * (0.6 + 0.7 * root.grandeur)
            color: Theme.text
        }
        // The glow
        Rectangle {
            readonly property color tint: waves.gradients.length ? root.sample(waves.gradients[3], root.progress) : "transparent"

            anchors.centerIn: parent
            width: 260
            height: width
            radius: width / 2
            scale: 0.7 + waves.spread * 0.6
            color: Qt.alpha(tint, tint.a * 0.35)
        }
        // The rings
        Repeater {
            model: 3

            Rectangle {
                required property int index
                readonly property color tint: waves.gradients.length ? root.sample(waves.gradients[2], root.progress) : "transparent"

                anchors.centerIn: parent
                width: 200
                height: 200
                radius: 100
                scale: 0.8 + waves.spread * (0.8 + 0.65 * index)
                color: "transparent"
                border.color: tint
                border.width: 3 - index
            }
        }
        // The honeycomb ring and the ellipse ring, in the new colour
        Repeater {
            model: 18

            Hexagon {
                required property int index
                readonly property real distance: 90 + 130 * waves.spread

                x: Math.cos(index * Math.PI / 9) * distance - width / 2
                y: Math.sin(index * Math.PI / 9) * distance - height / 2
                width: 40
                height: 46
                opacity: 1 - root.progress
                scale: 0.6 + waves.spread
                rotation: index * 20
                color: Qt.alpha(root.ringColor, 0.2)
                borderColor: root.ringColor
                borderWidth: 1.5
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 180
            height: width
            radius: width / 2
            opacity: 1 - root.progress
            scale: 0.9 + waves.spread * 1.4
            color: "transparent"
            border.color: root.ringColor
            border.width: 2
        }
    }

    component ColouredBurst: ParticleBurst {
        // The image's place in the effect's list of gradients
        property int image
        readonly property color tint: waves.gradients.length ? root.sample(waves.gradients[image], root.progress) : "transparent"

        progress: root.progress
        color: Qt.alpha(tint, 1)
        opacity: tint.a
    }

    ColouredBurst { image: 0; count: 14 + 20 * root.grandeur; reach: 260; size: 20 }
    ColouredBurst { image: 1; count: 16 + 32 * root.grandeur; reach: 330; address: "effects/shard" }

    // The skill, accuracy, bonus, hype and defence bursts
    Repeater {
        model: ["power", "target", "star", "hype", "shield"]

        ColouredBurst {
            required property string modelData
            required property int index

            image: 5 + index
            count: 1 + 3 * root.grandeur
            reach: 220 + 15 * index
            size: 26
            address: "icons/" + modelData
        }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// Icons that burst from a reward and fly into the currencies bar.
Item {
    id: root

    required property CurrenciesBar bar
    readonly property var icons: ({GlintCoins: "coin", GlintGems: "gem", Energy: "energy"})

    function between(min: real, max: real): real {
        return min + Math.random() * (max - min);
    }

    PlayerCurrenciesEmitterPresenter {
        onEmitted: (currency, origin) => {
            // A direction of two uniform parts, normalised; one too short to have a direction is none.
            const x = root.between(-1, 1);
            const y = root.between(-1, 1);
            const length = Math.hypot(x, y);
            const scale = length < 0.00001 ? 0 : root.between(24, 84) / length;
            node.createObject(root, {
                name: root.icons[currency] ?? "fans",
                tint: Display.currencyColor(currency),
                centre: origin,
                burst: Qt.point(origin.x + x * scale, origin.y + y * scale),
                goal: root.bar.targetOf(currency)
            });
        }
    }

    Component {
        id: node

        Icon {
            id: icon

            property point centre
            property point burst
            property point goal
            readonly property int flight: root.between(1000, 1500)

            objectName: "flyingCurrency"
            x: centre.x - width / 2
            y: centre.y - height / 2
            size: 30

            SequentialAnimation {
                running: true

                ParallelAnimation {
                    PropertyAnimation { target: icon; property: "centre"; to: icon.burst; duration: 500; easing.type: Easing.OutCubic }
                    NumberAnimation { target: icon; property: "rotation"; to: root.between(-15, 15); duration: 500 }
                    PauseAnimation { duration: root.between(500, 850) }
                }
                ParallelAnimation {
                    PropertyAnimation { target: icon; property: "centre"; to: icon.goal; duration: icon.flight; easing.type: Easing.InOutCubic }
                    NumberAnimation { target: icon; property: "rotation"; to: 0; duration: root.between(1000, 1500) }
                    PauseAnimation { duration: 1500 }
                }
                ScriptAction { script: icon.destroy() }
            }
        }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

Page {
    id: root

    property alias effect: effect
    property alias colors: colors
    property int plays: 0

    objectName: "sheet"

    CardRevealEffectPresenter { id: effect; playOnLoop: true; onPlayed: root.plays++ }
    CardRevealEffectColorPresenter { id: colors; rarityAttributes: [{ rarity: "Gold", color: "#ffcc00" }, { rarity: "Green", color: "#22dd66" }] }
}

import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// One point of a hype bar.
Hexagon {
    // Earned, or within what the card in play can earn
    property bool inRange
    property alias earned: icon.earned
    readonly property FlyingIcon flyer: icon

    width: 14
    height: 16
    color: inRange ? "#e0503000" : "#b0070d24"
    borderColor: inRange ? Theme.orange : Theme.line
    borderWidth: 1

    FlyingIcon { id: icon; y: 1; size: 14; name: "hype"; tint: Theme.yellow }
}

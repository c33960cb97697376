import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// One point of a hype bar.
Hexagon {
    id: root

    // Earned, or within what the card in play can earn
    property bool inRange
    property alias earned: icon.earned
    readonly property FlyingIcon flyer: icon

    // Plays the bonus feedback for 1.5 s, counted again from each call
    function showBonus() {
        bonusStop.restart();
        bonusFeedback.restart();
    }

    width: 14
    height: 16
    color: inRange ? "#e0503000" : "#b0070d24"
    borderColor: inRange ? Theme.orange : Theme.line
    borderWidth: 1

    FlyingIcon {
        id: icon

        objectName: "hypeIcon"
        y: 1
        size: 14
        name: "hype"
        tint: Theme.yellow
        punch: 1.5
        punchDuration: 500
        punchEasing: Easing.OutBack
    }
    Hexagon {
        id: glow

        objectName: "hypeBonus"
        anchors.centerIn: parent
        width: parent.width + 6
        height: parent.height + 6
        color: "transparent"
        borderColor: Theme.yellow
        borderWidth: 2
        visible: bonusFeedback.running
    }
    SequentialAnimation {
        id: bonusFeedback

        loops: Animation.Infinite
        NumberAnimation { target: glow; property: "opacity"; from: 0.3; to: 1; duration: 250; easing.type: Easing.OutQuad }
        NumberAnimation { target: glow; property: "opacity"; to: 0.3; duration: 250; easing.type: Easing.InQuad }
    }
    Timer { id: bonusStop; interval: 1500; onTriggered: bonusFeedback.stop() }
}

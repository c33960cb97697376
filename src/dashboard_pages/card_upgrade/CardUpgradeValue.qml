import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// One of a card's numbers before the upgrade, and beside it the same number counting up to its new value.
SlantPanel {
    id: root

    required property var item
    required property string stat
    property bool revealed
    property int shown: revealed ? item.after : item.before

    function format(value) {
        return value === 0 ? "-" : value;
    }

    objectName: stat
    width: 300
    height: 40
    color: Theme.panel
    borderColor: revealed && item.after > item.before ? Theme.lime : Theme.line
    borderWidth: 1
    onRevealedChanged: {
        tick.play();
        pop.restart();
    }

    Behavior on shown {
        NumberAnimation { duration: 350 }
    }

    SoundFeedback { id: tick; sound: "summary_item" }

    // The caption and the old value
    CardStat {
        anchors.verticalCenter: parent.verticalCenter
        x: 16
        width: 158
        height: 30
        stat: root.stat
        value: root.format(root.item.before)
        valueColor: Theme.mutedText
    }
    Icon {
        anchors.verticalCenter: parent.verticalCenter
        x: 176
        name: "chevron"
        size: 16
        tint: Theme.mutedText
    }
    Heading {
        id: after

        objectName: "after"
        x: 194
        height: parent.height
        size: 30
        color: !root.revealed ? Theme.mutedText : root.item.after > root.item.before ? Theme.lime : Theme.text
        text: root.format(root.shown)
        transform: Scale {
            id: popScale

            origin.x: after.width * root.item.pivot
            origin.y: after.height / 2
        }

        NumberAnimation {
            id: pop

            target: popScale
            properties: "xScale,yScale"
            from: 1.35
            to: 1
            duration: 350
            easing.type: Easing.OutBack
        }
    }
}

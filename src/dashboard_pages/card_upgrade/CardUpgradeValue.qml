import QtQuick
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// One of a card's numbers before the upgrade, beside it the same number counting up to its new value, and what the
// upgrade added.
SlantPanel {
    id: root

    required property var item
    property bool revealed
    property int shown: revealed ? item.after : item.before

    function format(value) {
        return value === 0 ? "-" : value + (item.name === "accuracy" ? "%" : "");
    }

    objectName: item.name
    width: 300
    height: 40
    color: Theme.panel
    borderColor: revealed && item.after > item.before ? Theme.lime : Theme.line
    borderWidth: 1
    onRevealedChanged: tick.play()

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
        stat: root.item.name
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
        objectName: "after"
        x: 194
        height: parent.height
        size: 30
        color: !root.revealed ? Theme.mutedText : root.item.after > root.item.before ? Theme.lime : Theme.text
        text: root.format(root.shown)
    }
    Heading {
        objectName: "gain"
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        size: 20
        color: root.item.gainColor
        opacity: root.revealed ? 1 : 0
        text: root.item.gain

        Behavior on opacity {
            NumberAnimation { duration: 350 }
        }
    }
}

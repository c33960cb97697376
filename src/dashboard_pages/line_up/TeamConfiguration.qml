import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// The line-up on a pitch: the keeper in goal, the strikers before him.
Item {
    id: root

    property bool showStats: false

    objectName: "lineUp"
    // Every change of face turns each slot over once, one after the other.
    onShowStatsChanged: {
        for (let index = 0; index < slots.count; ++index)
            (slots.itemAt(index) as CardSlot).flipAfter(50 * (index + 1));
    }

    TeamConfigurationPresenter {
        id: presenter

        onHighestOverallApplied: {
            cheerSound.play();
            cheer.restart();
        }
    }
    SoundFeedback { id: cheerSound; sound: "progress_full" }

    Row {
        anchors.right: parent.right
        anchors.rightMargin: 12
        y: 9

        SwitchButton {
            objectName: "showPlayers"
            width: 58
            height: 38
            icon: "cards"
            selected: !root.showStats
            onActivated: root.showStats = false
        }
        SwitchButton {
            objectName: "showStats"
            width: 58
            height: 38
            icon: "leaderboard"
            selected: root.showStats
            onActivated: root.showStats = true
        }
        Item { width: Theme.gap; height: 1 }
        IconButton {
            objectName: "attributes"
            height: 38
            icon: "info"
            onActivated: presenter.requestPlayerAttributes()
        }
    }

    LineUpPitch {
        id: pitch

        anchors.fill: parent
        anchors.margins: 12
        anchors.topMargin: 56
        anchors.bottomMargin: 6

        Repeater {
            id: slots

            model: presenter.members

            CardSlot {
                required property int index

                x: (pitch.width - width) / 2 + (index === 0 ? 0 : (index - 2) * 113)
                y: index === 0 ? 14 : 194
                width: 106
                onActivated: presenter.requestDetail(item.position)
            }
        }
        TeamOverallBadge {
            id: badge

            x: 24
            y: 42
            width: 74
            overall: presenter.overall
            badgeState: presenter.overallState
        }
        UIButton {
            objectName: "highestOverall"
            x: pitch.width - width - 14
            y: 46
            width: 94
            height: 96
            onActivated: presenter.requestHighestOverall()

            IconButton {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 58
                height: 58
                enabled: false
                color: Theme.yellow
                icon: "power"
                tint: Theme.darkText
            }
            Heading {
                y: 62
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                size: 18
                text: Tr.text("myCards/highestOverall")
            }
        }
    }

    SequentialAnimation {
        id: cheer

        PauseAnimation { duration: 150 }
        NumberAnimation { target: badge; property: "scale"; to: 1.35; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: badge; property: "scale"; to: 1; duration: 450; easing.type: Easing.OutBounce }
    }
}

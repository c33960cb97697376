import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// The seconds left, inside a ring that empties.
Item {
    id: root

    // "Default" or "Bottom": it shows only while the timer belongs there
    property alias position: presenter.position
    property bool showLabel
    property bool ticks

    readonly property int segments: 30
    readonly property color color: presenter.seconds <= 3 ? Theme.red : Theme.yellow

    objectName: "actionTimer"
    width: 56
    height: 56
    visible: presenter.active

    ActionTimerPresenter {
        id: presenter

        onSoundRequested: offset => {
            if (root.ticks)
                sound.play(offset, 0);
        }
        onSecondsChanged: if (seconds <= 3) beat.restart()
    }
    GuideTarget { targetId: "timer" }
    SoundFeedback { id: sound; sound: "timer" }

    NumberAnimation { id: beat; target: ring; property: "scale"; from: 1.25; to: 1; duration: 300; easing.type: Easing.OutQuad }

    Rectangle {
        id: ring

        anchors.fill: parent
        radius: width / 2
        color: "#cc070d24"
        visible: presenter.seconds > 0

        Repeater {
            model: root.segments

            Rectangle {
                required property int index

                x: ring.width / 2 - width / 2
                y: 3
                width: 3.5
                height: 6
                antialiasing: true
                color: index < presenter.fill * root.segments ? root.color : Theme.raised
                transform: Rotation { origin.x: 1.75; origin.y: ring.height / 2 - 3; angle: index * 360 / root.segments }
            }
        }
        Heading {
            anchors.centerIn: parent
            size: 28
            text: presenter.seconds
        }
    }
    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.bottom
        anchors.topMargin: 4
        visible: root.showLabel && presenter.label !== ""
        text: presenter.label
        bold: true
        style: Text.Outline
        styleColor: Theme.night
    }
}

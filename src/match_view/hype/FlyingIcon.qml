import QtQuick
import Quendrel.Platform

// An icon that can arrive at its place from somewhere else, punched in scale as it sets off.
Icon {
    id: root

    property bool earned
    // Shown by a flight from the moment it sets off, until `settle`
    property bool flown
    // The scale added at the punch's peak, and the punch's length in ms
    property real punch
    property int punchDuration
    property int punchEasing: Easing.Linear
    // Put at the start at once; otherwise it jumps there when its wait is over
    property bool waitsAtStart

    function flyIn(from, delay) {
        flight.stop();
        const point = parent.mapFromItem(from.item, from.x, from.y);
        start.x = point.x - x - width / 2;
        start.y = point.y - y - height / 2;
        if (waitsAtStart)
            jumpToStart();
        wait.duration = delay;
        flight.start();
    }

    // The owner's word on whether it shows; a flight under way goes on
    function settle() {
        flown = false;
    }

    function jumpToStart() {
        shift.x = start.x;
        shift.y = start.y;
    }

    function setOff() {
        jumpToStart();
        flown = true;
    }

    visible: earned || flown
    transform: Translate { id: shift }

    QtObject { id: start; property real x; property real y }
    SequentialAnimation {
        id: flight

        // Ended or cut short, the icon goes home
        onStopped: {
            shift.x = 0;
            shift.y = 0;
            root.scale = 1;
        }

        PauseAnimation { id: wait }
        ScriptAction { script: root.setOff() }
        ParallelAnimation {
            NumberAnimation { target: shift; properties: "x,y"; to: 0; duration: 1500; easing.type: Easing.InBack }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; to: 1 + root.punch; duration: root.punchDuration / 2; easing.type: root.punchEasing }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: root.punchDuration / 2; easing.type: root.punchEasing }
            }
        }
    }
}

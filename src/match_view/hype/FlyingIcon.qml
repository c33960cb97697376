import QtQuick
import Quendrel.Platform

// An icon that can arrive at its place from somewhere else.
Icon {
    id: root

    property bool earned
    // Shown from the start of its flight until `settle`, whatever `earned` says
    property bool flown

    function flyIn(from, delay) {
        const start = parent.mapFromItem(from.item, from.x, from.y);
        flight.stop();
        shift.x = start.x - x - width / 2;
        shift.y = start.y - y - height / 2;
        wait.duration = delay;
        flight.start();
    }

    function settle() {
        flight.complete();
        flown = false;
    }

    visible: flight.running ? flown : earned || flown
    transform: Translate { id: shift }

    SequentialAnimation {
        id: flight

        PauseAnimation { id: wait }
        PropertyAction { target: root; property: "flown"; value: true }
        ParallelAnimation {
            NumberAnimation { target: shift; properties: "x,y"; to: 0; duration: 1500; easing.type: Easing.InBack }
            SequentialAnimation {
                NumberAnimation { target: root; property: "scale"; from: 0; to: 2.5; duration: 500; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "scale"; to: 1; duration: 1000; easing.type: Easing.InQuad }
            }
        }
    }
}

import QtQuick
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// The way to the next tier. A gain counts up; one into a new tier fills the bar, empties it and goes on.
Item {
    id: root

    property int fans
    property int tierEnd
    property real fill
    // The animations' ends, taken over only while they stand still
    property var goal: ({fans: 0, fill: 0})

    objectName: "fansBar"
    anchors.fill: parent

    FansPanelPresenter {
        id: presenter

        onPanelSet: {
            withinTier.stop();
            intoNewTier.stop();
            fillOldTier.stop();
            countOldTier.stop();
            root.fans = before.fans;
            root.fill = before.fill;
            root.tierEnd = before.tierEnd;
            root.goal = after;
        }
        onFansRose: tierChanged => (tierChanged ? intoNewTier : withinTier).start()
    }

    SequentialAnimation {
        id: withinTier

        PauseAnimation { duration: 1000 }
        ParallelAnimation {
            NumberAnimation { target: root; property: "fill"; to: root.goal.fill; duration: 1000; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "fans"; to: root.goal.fans; duration: 1000; easing.type: Easing.OutQuad }
        }
    }
    // The old tier's end is counted towards over a second; the bar is emptied half-way, and the count goes on
    // until the new tier's begins.
    NumberAnimation { id: fillOldTier; target: root; property: "fill"; to: 1; duration: 1000 }
    NumberAnimation { id: countOldTier; target: root; property: "fans"; to: presenter.before?.tierEnd ?? 0; duration: 1000 }
    SequentialAnimation {
        id: intoNewTier

        PauseAnimation { duration: 1000 }
        ScriptAction {
            script: {
                fillOldTier.start();
                countOldTier.start();
            }
        }
        PauseAnimation { duration: 500 }
        ScriptAction {
            script: {
                // Left to run, it would show the new tier nearly full for its first moments, which is wrong.
                fillOldTier.stop();
                root.fill = 0;
                root.tierEnd = root.goal.tierEnd;
            }
        }
        NumberAnimation { target: figure; property: "scale"; from: 1.5; to: 1; duration: 300 }
        ScriptAction {
            script: {
                countOldTier.stop();
                root.fans = root.goal.tierStart;
            }
        }
        ParallelAnimation {
            NumberAnimation { target: root; property: "fill"; from: 0; to: root.goal.fill; duration: 1000; easing.type: Easing.OutQuad }
            NumberAnimation { target: root; property: "fans"; from: root.goal.tierStart ?? 0; to: root.goal.fans; duration: 1000; easing.type: Easing.OutQuad }
        }
        onStopped: figure.scale = 1
    }

    ProgressBar {
        objectName: "fill"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 26
        value: root.fill
        barColor: Qt.darker(Display.leagueColor(presenter.league), 1.2)
    }
    Row {
        id: figure

        anchors.centerIn: parent
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 20 }
        Heading { id: count; objectName: "fans"; text: root.fans; size: 21; style: Text.Outline; styleColor: Theme.night }
        Heading {
            anchors.baseline: count.baseline
            visible: root.tierEnd > 0
            text: "/ " + root.tierEnd
            size: 16
            style: Text.Outline
            styleColor: Theme.night
        }
    }
}

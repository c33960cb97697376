import QtQuick
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// The way to the next tier. A gain counts up; one into a new tier fills the bar, empties it and goes on.
Item {
    id: root

    property int fans
    property real fill
    // The animations' ends, taken over only while they stand still
    property var goal: ({fans: 0, fill: 0, tierStart: 0})

    // Where every count ends, and where a stopped one leaves the bar
    function showGoal() {
        fans = goal.fans;
        fill = goal.fill;
    }

    objectName: "fansBar"
    anchors.fill: parent

    FansPanelPresenter {
        id: presenter

        onPanelSet: {
            withinTier.stop();
            intoNewTier.stop();
            countWithinTier.stop();
            countOldTier.stop();
            countNewTier.stop();
            root.fans = before.fans;
            root.fill = before.fill;
            root.goal = after;
        }
        onFansRose: tierChanged => (tierChanged ? intoNewTier : withinTier).start()
    }

    NumberAnimation { id: countWithinTier; target: root; property: "fans"; to: root.goal.fans; duration: 1000; onStopped: root.showGoal() }
    NumberAnimation { id: countOldTier; target: root; property: "fans"; to: presenter.before?.tierEnd ?? 0; duration: 1000; onStopped: root.showGoal() }
    NumberAnimation { id: countNewTier; target: root; property: "fans"; from: root.goal.tierStart; to: root.goal.fans; duration: 1000; onStopped: root.showGoal() }
    // Fills run on by themselves, also the old tier's after the bar has been emptied
    NumberAnimation { id: fillOldTier; target: root; property: "fill"; to: 1; duration: 1000 }
    NumberAnimation { id: fillNewTier; target: root; property: "fill"; to: root.goal.fill; duration: 1000 }
    SequentialAnimation {
        id: withinTier

        PauseAnimation { duration: 1000 }
        ScriptAction {
            script: {
                fillNewTier.start();
                countWithinTier.stop();
                countWithinTier.start();
            }
        }
    }
    SequentialAnimation {
        id: intoNewTier

        PauseAnimation { duration: 1000 }
        ScriptAction {
            script: {
                fillOldTier.start();
                countOldTier.stop();
                countOldTier.start();
            }
        }
        PauseAnimation { duration: 500 }
        PropertyAction { target: root; property: "fill"; value: 0 }
        PauseAnimation { duration: 300 }
        ScriptAction {
            script: {
                fillNewTier.start();
                countOldTier.stop();
                countNewTier.start();
            }
        }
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
        anchors.centerIn: parent
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 20 }
        Heading { objectName: "fans"; text: root.fans; size: 21; style: Text.Outline; styleColor: Theme.night }
    }
}

import QtQuick
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// The way to the next tier. A gain counts up; one into a new tier fills the bar, empties it and goes on.
Item {
    id: root

    property int fans
    property real fill
    // Where the running count leaves the bar, when it ends or is stopped
    property var countEnd: ({fans: 0, fill: 0})
    // The waits of rises within a tier, each of which begins a count of its own
    property var waits: []

    function setPanel(value, valueFill) {
        fans = value;
        fill = valueFill;
    }
    function count(from, to, end) {
        counter.stop();
        countEnd = end;
        counter.from = from;
        counter.to = to;
        counter.start();
    }
    // From where the bar stands; a fill still under way gives way to the new one.
    function fillTo(value) {
        fillToGoal.to = value;
        fillToGoal.restart();
    }

    objectName: "fansBar"
    anchors.fill: parent

    FansPanelPresenter {
        id: presenter

        onPanelSet: (value, valueFill) => root.setPanel(value, valueFill)
        onRisenWithinTier: (from, to, goalFill) => {
            // A tier change still under way would end on the fans of its own rise.
            intoNewTier.stop();
            root.waits.push(waitWithinTier.createObject(root, {from: from, to: to, goalFill: goalFill}));
        }
        onRisenIntoNewTier: (from, oldTierEnd, newTierStart, to, goalFill) => {
            counter.stop();
            intoNewTier.stop();
            intoNewTier.from = from;
            intoNewTier.oldTierEnd = oldTierEnd;
            intoNewTier.newTierStart = newTierStart;
            intoNewTier.goal = {fans: to, fill: goalFill};
            intoNewTier.start();
        }
        onRisesOutdated: {
            // Left to run, they would end on fans the player no longer has.
            root.waits.forEach(wait => wait.destroy());
            root.waits = [];
            intoNewTier.stop();
            counter.stop();
            fillToFull.stop();
            fillToGoal.stop();
        }
    }

    Component {
        id: waitWithinTier

        Timer {
            id: wait

            property int from
            property int to
            property real goalFill

            interval: 1000
            running: true
            onTriggered: {
                root.waits.splice(root.waits.indexOf(wait), 1);
                root.fillTo(wait.goalFill);
                root.count(wait.from, wait.to, {fans: wait.to, fill: wait.goalFill});
                wait.destroy();
            }
        }
    }
    NumberAnimation { id: counter; target: root; property: "fans"; duration: 1000; onStopped: root.setPanel(root.countEnd.fans, root.countEnd.fill) }
    // Fills run on by themselves, also the old tier's after the bar has been emptied
    NumberAnimation { id: fillToFull; target: root; property: "fill"; to: 1; duration: 1000 }
    NumberAnimation { id: fillToGoal; target: root; property: "fill"; duration: 1000 }
    SequentialAnimation {
        id: intoNewTier

        property int from
        property int oldTierEnd
        property int newTierStart
        property var goal: ({fans: 0, fill: 0})

        PauseAnimation { duration: 1000 }
        ScriptAction {
            script: {
                fillToFull.restart();
                root.count(intoNewTier.from, intoNewTier.oldTierEnd, intoNewTier.goal);
            }
        }
        PauseAnimation { duration: 500 }
        PropertyAction { target: root; property: "fill"; value: 0 }
        PauseAnimation { duration: 300 }
        ScriptAction {
            script: {
                root.fillTo(intoNewTier.goal.fill);
                root.count(intoNewTier.newTierStart, intoNewTier.goal.fans, intoNewTier.goal);
            }
        }
    }

    ProgressBar {
        objectName: "fill"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 26
        value: root.fill
        // Tinted with the league colour
        barColor: Display.leagueColor(presenter.league)
    }
    Row {
        anchors.centerIn: parent
        spacing: 5

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "fans"; size: 20 }
        Heading { objectName: "fans"; text: root.fans; size: 21; style: Text.Outline; styleColor: Theme.night }
    }
}

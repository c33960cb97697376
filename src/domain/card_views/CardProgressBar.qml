import QtQuick
import Quendrel.Platform

// Spare copies against those that the next upgrade needs.
ProgressBar {
    id: root

    property bool atMaximum
    property bool ready
    property string text
    property real fraction
    // Above 0 while copies are being counted up
    property int stepDuration

    function pulse() {
        beat.restart();
    }

    objectName: "progress"
    value: atMaximum ? 1 : fraction
    barColor: atMaximum ? Theme.orange : ready ? Theme.lime : "#5e8ab4"

    Behavior on value {
        enabled: root.stepDuration > 0

        NumberAnimation { duration: root.stepDuration }
    }

    Heading {
        id: label

        anchors.fill: parent
        anchors.topMargin: root.height * 0.08
        horizontalAlignment: Text.AlignHCenter
        size: root.height * 0.88
        color: root.atMaximum || root.ready ? "black" : "white"
        text: root.atMaximum ? Tr.text("cards/max") : root.text
    }

    ParallelAnimation {
        id: beat

        NumberAnimation { target: label; property: "scale"; from: 1.3; to: 1; duration: root.stepDuration * 0.6 }
        NumberAnimation { target: root; property: "scale"; from: 1.06; to: 1; duration: root.stepDuration * 0.6 }
    }
}

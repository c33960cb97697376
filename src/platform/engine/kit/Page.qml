import QtQuick
import Quendrel.Platform

// An opaque full screen.
InputBlocker {
    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.panel }
            GradientStop { position: 0.45; color: Theme.ground }
            GradientStop { position: 1; color: Theme.night }
        }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// The energy out of its capacity, with the time to the next point. Give it a width.
Item {
    objectName: "energyBar"
    implicitHeight: 36

    EnergyBarPresenter { id: presenter; onEnergyChanged: bump.restart() }

    Icon {
        anchors.verticalCenter: parent.verticalCenter
        name: "energy"
        size: 30

        NumberAnimation on scale { id: bump; running: false; from: 1.4; to: 1; duration: 350 }
    }
    Row {
        x: 36

        Heading { id: current; text: presenter.current; size: 20 }
        Heading { anchors.baseline: current.baseline; text: "/" + presenter.capacity; size: 15; color: Theme.mutedText }
    }
    Row {
        anchors.right: parent.right
        y: 4
        spacing: 4
        visible: presenter.displaysCountdown

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 12; tint: Theme.mutedText }
        Label { objectName: "energyCountdown"; text: presenter.timerText; size: 12; color: Theme.mutedText }
    }
    ProgressBar {
        x: 34
        y: 24
        width: parent.width - x
        height: 10
        value: presenter.progress
        barColor: Theme.green
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

UIButton {
    id: root

    // A LockableContainerPtr
    property alias container: presenter.container
    readonly property bool isEmpty: presenter.state === "Empty"
    readonly property bool isUnlocking: presenter.state === "Unlocking"
    readonly property bool isUnlocked: presenter.state === "Unlocked"
    readonly property color accent: isUnlocked ? Theme.yellow : isUnlocking ? Theme.green : Theme.line
    // Where a new pack appears, as seen from the slot
    property point arrivalPoint
    // 1 at that point, 0 in the slot
    property real flight: 0

    function flyIn() {
        flight = 1;
        pack.scale = 0;
        arrival.restart();
    }

    objectName: "slot" + presenter.state
    width: 81
    height: 122
    z: arrival.running ? 1 : 0
    pressedScale: 0.975
    pressDuration: Theme.tilePress
    interactable: !isEmpty
    onActivated: presenter.tap()

    DropContainerSlotPresenter { id: presenter }
    GuideTarget { kind: "LockedContainer"; subject: presenter.container }
    GuideTarget { kind: "UnlockedContainer"; subject: presenter.container }

    SequentialAnimation {
        id: arrival

        onRunningChanged: presenter.setArriving(running)

        NumberAnimation { target: pack; property: "scale"; to: 1; duration: 1500; easing.type: Easing.OutBack }
        PauseAnimation { duration: 500 }

        ParallelAnimation {
            NumberAnimation { target: root; property: "flight"; to: 0; duration: 1000; easing.type: Easing.InOutCubic }
            NumberAnimation { target: pack; property: "scale"; to: 0.5; duration: 1000; easing.type: Easing.InOutCubic }
        }
    }

    Panel {
        anchors.fill: parent
        cut: 10
        color: root.isEmpty ? Qt.alpha(Theme.night, 0.6) : root.isUnlocked ? "#7a5a08" : Theme.raised
        borderColor: root.accent
        borderWidth: root.isUnlocking || root.isUnlocked ? 2 : 1
    }

    Column {
        anchors.centerIn: parent
        visible: root.isEmpty
        spacing: 6

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "pack"; size: 32; tint: Theme.line }
        Paragraph { width: root.width - 10; text: Tr.text("home/emptySlot"); size: 10 }
    }

    Item {
        anchors.fill: parent
        visible: !root.isEmpty

        LightRays { anchors.centerIn: pack; width: 140; visible: root.isUnlocked; color: Theme.yellow }

        // Drawn at the size of its arrival, and scaled down to the slot
        Picture {
            id: pack

            anchors.horizontalCenter: parent.horizontalCenter
            y: 48 - height / 2
            z: arrival.running ? 1 : 0
            width: 122
            height: 174
            scale: 0.5
            address: presenter.picture
            asynchronous: true
            transform: Translate {
                x: root.flight * (root.arrivalPoint.x - pack.x - pack.width / 2)
                y: root.flight * (root.arrivalPoint.y - pack.y - pack.height / 2)
            }

            LightRays { anchors.centerIn: parent; z: -1; width: 400; visible: arrival.running; color: Theme.yellow }

            SequentialAnimation on rotation {
                running: root.isUnlocked && root.visible
                loops: Animation.Infinite
                alwaysRunToEnd: true

                NumberAnimation { to: 7; duration: 110 }
                NumberAnimation { to: -7; duration: 160 }
                NumberAnimation { to: 0; duration: 380; easing.type: Easing.OutElastic }
                PauseAnimation { duration: 900 }
            }
        }

        TierBadge { x: root.width - width + 3; y: -6; tier: presenter.tier }

        Rectangle {
            x: 4
            y: root.height - height - 5
            width: root.width - 10
            height: 22
            radius: 4
            color: root.isUnlocked ? Theme.yellow : Theme.night

            Icon { x: 3; y: 5; size: 12; visible: !root.isUnlocked; name: root.isUnlocking ? "clock" : "lock"; tint: time.color }

            Countdown {
                id: time

                anchors.fill: parent
                anchors.leftMargin: root.isUnlocked ? 2 : 17
                anchors.rightMargin: 2
                endTime: presenter.unlocksAt
                staticText: root.isUnlocked ? Tr.text("home/open") : Display.countdown(presenter.secondsToUnlock)
                size: root.isUnlocked ? 19 : 15
                color: root.isUnlocked ? Theme.darkText : root.isUnlocking ? Theme.green : Theme.text
                horizontalAlignment: Text.AlignHCenter
                onFinished: presenter.countdownFinished()
            }
        }
    }
}

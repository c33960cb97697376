import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

UIButton {
    id: root

    required property var item
    property bool loading: false
    readonly property color mainColor: presenter.mainColor || Theme.blue

    objectName: "playEvent"
    interactable: presenter.open
    pressedScale: 0.975
    pressDuration: Theme.tilePress
    onActivated: presenter.select()

    EventOpenMatchTilePresenter { id: presenter; game: root.item; enabled: root.visible }

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
        border.color: root.mainColor
        border.width: 1.5
    }
    Picture {
        anchors.fill: parent
        anchors.margins: 1.5
        address: presenter.background
        fillMode: Image.PreserveAspectCrop
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: 1.5
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.9) }
            GradientStop { position: 0.7; color: Qt.alpha(root.mainColor, 0.2) }
        }
    }
    Picture { x: 12; y: 12; width: 52; height: 52; address: presenter.icon }
    Column {
        x: 74
        y: 10

        Heading {
            width: root.width - 74 - (presenter.open ? 90 : 14)
            text: Tr.text(presenter.titleTerm || "play/liveEvents")
            size: 28
        }
        Heading { rich: `${Tr.text("Win")} <color=${Theme.gold}>${presenter.reward}</color>`; size: 20 }
    }
    SlantPanel {
        objectName: "eventLive"
        anchors.right: parent.right
        anchors.margins: 10
        y: 14
        width: 72
        height: 22
        visible: presenter.open
        color: Theme.red

        Heading {
            anchors.fill: parent
            anchors.margins: 3
            text: Tr.text("play/live")
            size: 16
            horizontalAlignment: Text.AlignHCenter
        }
    }
    // The opening and the starting countdown, both to the start; once started, only the loading mark uses the band.
    Rectangle {
        objectName: "eventCountdowns"
        anchors.bottom: parent.bottom
        anchors.margins: 1.5
        x: 1.5
        width: parent.width - 3
        height: 56
        visible: !presenter.started || root.loading
        color: presenter.open ? Qt.darker(root.mainColor, 1.5) : Qt.alpha(Theme.night, 0.85)

        Heading {
            x: 12
            width: countdown.x - 20
            height: parent.height
            visible: !root.loading
            text: Tr.text(presenter.open ? "play/joinNow" : "play/startsIn")
            size: 22
        }
        SegmentedCountdown {
            id: countdown

            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: !root.loading
            endTime: presenter.startsAt
        }
        Spinner { anchors.centerIn: parent; visible: root.loading; size: 36; color: Theme.text }
    }
}

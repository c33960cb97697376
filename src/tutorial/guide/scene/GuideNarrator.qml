import QtQuick
import Quendrel.Foundation
import Quendrel.Platform
import Quendrel.Tutorial

// The coach steps in from the side and speaks; a tap anywhere goes on.
UIButton {
    id: root

    property real entrance: presenter.active ? 1 : 0

    objectName: "narrator"
    anchors.fill: parent
    visible: presenter.active
    interactable: presenter.canContinue
    pressedScale: 1
    onActivated: presenter.tapToContinue()
    onWheel: wheel => wheel.accepted = true

    Behavior on entrance {
        NumberAnimation { duration: 600; easing.type: Easing.OutCubic }
    }

    NarratorPresenter {
        id: presenter

        onAnimateText: textIn.restart()
        onAnimateDismiss: dismiss.start()
    }

    Rectangle {
        anchors.fill: parent
        opacity: root.entrance
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.55) }
            GradientStop { position: 0.6; color: Qt.alpha(Theme.night, 0.92) }
            GradientStop { position: 1; color: Theme.panel }
        }
    }
    AssetImage {
        id: coach

        anchors.bottom: parent.bottom
        x: (root.entrance - 1) * width - 24
        width: 280
        height: 280
        address: "portraits/narrator"
    }
    Rectangle {
        id: bubble

        anchors.bottom: coach.top
        anchors.bottomMargin: 14
        x: Theme.margin
        width: parent.width - 2 * Theme.margin
        height: Math.max(112, speech.height + 56)
        radius: 16
        transformOrigin: Item.BottomLeft
        scale: presenter.showBubble ? 1 : 0

        Behavior on scale {
            NumberAnimation { duration: 300; easing.type: Easing.OutBack }
        }

        Rectangle {
            x: 150
            y: parent.height - 13
            width: 24
            height: 24
            rotation: 45
            antialiasing: true
        }
        SlantPanel {
            x: 18
            y: -15
            width: speaker.width + 36
            height: 30
            color: Theme.yellow

            Heading {
                id: speaker

                anchors.centerIn: parent
                size: 20
                color: Theme.darkText
                text: Tr.text("guide/coach")
            }
        }
        Paragraph {
            id: speech

            objectName: "speech"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: 4
            width: parent.width - 40
            size: 17
            color: Theme.darkText
            text: presenter.text
        }
    }
    Paragraph {
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.top: bubble.bottom
        anchors.topMargin: 14
        width: 150
        horizontalAlignment: Text.AlignRight
        bold: true
        color: Theme.yellow
        text: Tr.text("guide/tapToContinue")
        opacity: presenter.canContinue ? 1 : 0

        Behavior on opacity {
            NumberAnimation { duration: Theme.normal }
        }
    }

    // Longer than a double tap, which therefore skips no text
    ParallelAnimation {
        id: textIn

        onFinished: presenter.textAnimationFinished()

        NumberAnimation { target: speech; property: "opacity"; from: 0; to: 1; duration: 450 }
        NumberAnimation { target: speech; property: "scale"; from: 0.9; to: 1; duration: 300; easing.type: Easing.OutBack }
    }
    NumberAnimation {
        id: dismiss

        target: root
        property: "opacity"
        to: 0
        duration: Theme.normal
        onFinished: presenter.dismissAnimationFinished()
    }
}

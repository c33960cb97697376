import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

CoachPanel {
    id: root

    // A tap anywhere would go on
    property bool promptsTap

    objectName: "hint"
    text: presenter.text
    opacity: presenter.active ? 1 : 0
    scale: presenter.active ? 1 : 0.85
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: Theme.normal }
    }
    Behavior on scale {
        NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
    }

    TutorialHintPresenter {
        id: presenter

        onReminded: remind.restart()
    }

    // Said again, when the player did otherwise
    SequentialAnimation {
        id: remind

        NumberAnimation { target: root; property: "scale"; to: 1.06; duration: 120; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 380; easing.type: Easing.OutBack }
    }

    SlantPanel {
        x: root.width - width - 14
        y: root.height - 10
        width: prompt.width + 28
        height: 22
        visible: root.promptsTap
        color: Theme.yellow
        bottomColor: Theme.orange

        SequentialAnimation on scale {
            running: root.promptsTap
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 1.08; duration: 450; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1.08; to: 1; duration: 450; easing.type: Easing.InOutSine }
        }

        Heading {
            id: prompt

            anchors.centerIn: parent
            size: 16
            color: Theme.darkText
            text: Tr.text("guide/tapToContinue")
        }
    }
}

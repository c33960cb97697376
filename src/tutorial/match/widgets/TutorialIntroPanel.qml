import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

// The title and the coach's welcome, over the intro's video.
Item {
    id: root

    objectName: "tutorialIntro"
    anchors.fill: parent
    opacity: presenter.active ? 1 : 0
    visible: opacity > 0

    Behavior on opacity {
        NumberAnimation { duration: 400 }
    }

    TutorialButtonPanel { id: presenter }

    Rectangle {
        width: parent.width
        height: 200
        gradient: Gradient {
            GradientStop { position: 0.25; color: Qt.alpha(Theme.night, 0.85) }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Heading {
        x: Theme.margin
        y: 28
        width: parent.width - 2 * x
        horizontalAlignment: Text.AlignHCenter
        size: 48
        color: Theme.yellow
        style: Text.Outline
        styleColor: Theme.night
        text: Tr.text("tutorial/intro/title")
    }
    CoachPanel {
        y: root.height - height - 40
        text: Tr.text("tutorial/intro/welcome")
    }
}

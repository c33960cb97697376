import QtQuick
import Quendrel.Platform
import Quendrel.Tutorial

CoachPanel {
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

    TutorialHintPresenter { id: presenter }
}

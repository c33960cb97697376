import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// Tells of a press as the finger goes down on its button, before the tap, and plays its sound then. A button that
// cannot be pressed tells nothing.
Item {
    id: root

    property UIButton button: parent as UIButton
    property SoundFeedback soundFeedback: null

    signal buttonPressDown

    Connections {
        target: root.button

        function onPressed() {
            if (!root.button.interactable)
                return;
            root.buttonPressDown();
            root.soundFeedback?.play();
        }
    }
}

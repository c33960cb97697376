import QtQuick
import Quendrel.Foundation

// Faces flicking past while an opponent is looked for.
RemoteImage {
    id: root

    property int index: 0

    placeholder: "avatars/avatar_" + String(index).padStart(2, "0")
    hexagonal: true

    Timer {
        interval: 160
        running: root.visible
        repeat: true
        onTriggered: root.index = (root.index + 1) % 24
    }
}

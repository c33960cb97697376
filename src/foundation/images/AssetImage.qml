import QtQuick
import Quendrel.Platform

// A picture that fades in whenever its address changes.
Picture {
    id: root

    onAddressChanged: fadeIn.restart()

    NumberAnimation { id: fadeIn; target: root; property: "opacity"; from: 0; to: 1; duration: 100 }
}

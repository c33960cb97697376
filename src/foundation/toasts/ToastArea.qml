import QtQuick
import Quendrel.Foundation

// Where a scene's toasts go, clear of its bars, its header and its scores, in the canvas's units. Without one, they go
// under the top edge.
QtObject {
    // The first toast's top, from the top of the canvas
    property real top: 8
    // When set, the last toast's bottom from the bottom of the canvas, the toasts stacking upwards
    property real bottom: -1

    Component.onCompleted: ToastPlacement.add(this)
    Component.onDestruction: ToastPlacement.remove(this)
}

import QtQuick
import Quendrel.Foundation

// What lies over every scene for the whole run, lowest first.
Item {
    anchors.fill: parent

    TransitionOverlayView {}
    OverlayLoading {}
    DialogList {}
    ToastList {}
}

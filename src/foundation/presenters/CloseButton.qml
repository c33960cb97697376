import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// Closes the page or popup that was opened last.
IconButton {
    objectName: "close"
    icon: "close"
    onActivated: presenter.press()

    CloseButtonPresenter { id: presenter }
}

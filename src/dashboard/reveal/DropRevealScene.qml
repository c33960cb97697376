import QtQuick
import Quendrel.Dashboard

// Each reveal gets a fresh view.
Loader {
    id: root

    active: presenter.active

    sourceComponent: DropRevealView {
        premium: presenter.premium
        packPicture: presenter.packPicture
        onCloseRequested: presenter.close()
    }

    DropRevealPagePresenter { id: presenter; currenciesOrigin: Qt.point(root.width / 2, root.height * 0.6) }
}

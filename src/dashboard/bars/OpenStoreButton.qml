import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// The plus beside a balance: the store, from its beginning.
UIButton {
    objectName: "openStore"
    implicitWidth: 26
    implicitHeight: 26
    pressedScale: 0.88
    onActivated: presenter.handleOpenStore()

    OpenStoreButtonPresenter { id: presenter }

    SlantPanel {
        anchors.fill: parent
        color: Qt.lighter(Theme.blue, 1.15)
        bottomColor: Qt.darker(Theme.blue, 1.25)

        Icon { anchors.centerIn: parent; name: "plus"; size: 13 }
    }
}

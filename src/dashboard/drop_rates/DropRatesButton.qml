import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

IconButton {
    objectName: "dropRates"
    implicitWidth: 32
    implicitHeight: 32
    icon: "info"
    onActivated: presenter.requestDropRates()

    DropRatesButtonPresenter { id: presenter }
}

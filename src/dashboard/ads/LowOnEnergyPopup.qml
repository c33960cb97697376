import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform
import Quendrel.Services

PopupFrame {
    objectName: "LowOnEnergyPopup"
    shown: presenter.active
    title: Tr.text("lowEnergy/title")
    onCloseRequested: presenter.close()

    LowOnEnergyPopupPresenter { id: presenter }
    PopupEmblem { picture: "storeProduct_energy2" }
    Paragraph { width: parent.width; text: Tr.text("lowEnergy/text") }

    AdButton {
        width: parent.width
        color: Theme.blue
        adState: presenter.adState
        availableText: presenter.adText
        onActivated: presenter.watchAd()
    }

    TextButton {
        objectName: "goToStore"
        width: parent.width
        text: Tr.text("lowEnergy/store")
        icon: "store"
        onActivated: presenter.goToStore()
    }
}

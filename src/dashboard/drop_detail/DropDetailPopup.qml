import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform
import Quendrel.Services

PopupFrame {
    id: root

    property bool showsDropRates: false
    readonly property bool isUnlocking: presenter.action === "SpeedUp"

    objectName: "dropDetail"
    shown: presenter.active
    title: Tr.text(presenter.premium ? "Premium pack" : "Standard pack")
    accent: presenter.premium ? Theme.orange : Theme.blue
    onShownChanged: if (shown) showsDropRates = false
    onCloseRequested: presenter.dismiss()

    DropDetailPresenter { id: presenter }
    BackKeyPresenter { enabled: root.shown; onPressed: presenter.dismiss() }
    BuiltWhenShown {
        width: parent.width
        shown: root.shown

        sourceComponent: Column {
            spacing: 10

            Item {
                width: parent.width
                height: root.height < 760 ? 160 : 190
                clip: true

                Picture { anchors.fill: parent; address: presenter.picture; fillMode: Image.PreserveAspectCrop }

                CountdownTag {
                    y: parent.height - height
                    leftSlant: 0
                    size: 21
                    textColor: root.isUnlocking ? Theme.green : Theme.text
                    endTime: root.shown ? presenter.unlocksAt : undefined
                    staticText: presenter.deliveryTime
                    onFinished: presenter.countdownFinished()
                }

                IconButton {
                    objectName: "showDropRates"
                    x: parent.width - width - 4
                    y: parent.height - height - 4
                    width: 32
                    height: 32
                    visible: !root.showsDropRates
                    icon: "cards"
                    onActivated: root.showsDropRates = true
                }
            }

            DropRatesPage { width: parent.width; visible: root.showsDropRates; onBackRequested: root.showsDropRates = false }

            Column {
                width: parent.width
                visible: !root.showsDropRates
                spacing: 10

                ContentItemsList { width: parent.width; items: presenter.content; tier: presenter.tier; header: "MINIMUM GUARANTEED:" }

                Paragraph {
                    objectName: "anotherIsUnlocking"
                    width: parent.width
                    visible: presenter.action === "InstantUnlock"
                    text: Tr.text("dropDetail/anotherIsUnlocking")
                    size: 12
                    color: Theme.orange
                }

                TextButton {
                    objectName: "startUnlocking"
                    width: parent.width
                    visible: presenter.action === "StartUnlocking"
                    text: Tr.text("dropDetail/startUnlocking")
                    onActivated: presenter.startUnlocking()

                    GuideTarget { targetId: "StartUnlockingButton" }
                }

                AdButton {
                    width: parent.width
                    visible: root.isUnlocking
                    adState: presenter.adState
                    availableText: presenter.adText
                    // The text carries the video's icon
                    icon: ""
                    onActivated: presenter.watchAd()
                }

                TextButton {
                    objectName: "openForGems"
                    width: parent.width
                    visible: root.isUnlocking || presenter.action === "InstantUnlock"
                    rich: `${Tr.text("OPEN NOW")} ${presenter.gemsPrice}`
                    color: Theme.blue
                    onActivated: presenter.openForGems()
                }

                TextButton {
                    objectName: "openPack"
                    width: parent.width
                    visible: presenter.action === "Open"
                    text: Tr.text("home/open")
                    onActivated: presenter.open()
                }
            }
        }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

Page {
    id: root

    readonly property var looks: ({
        GlintCoins: { color: Theme.gold, sound: "coins" },
        Gems: { color: Theme.lightBlue, sound: "gems" },
        Energy: { color: Theme.green, sound: "summary_item" },
        StandardPack: { color: Theme.blue, sound: "pack_open" },
        PremiumPack: { color: Theme.orange, sound: "pack_open" },
        GameCard: { color: Theme.blue, sound: "card_reveal" }
    })
    readonly property var look: looks[presenter.itemType] ?? { color: Theme.text, sound: "summary_item" }
    readonly property bool showsCard: presenter.itemType === "GameCard"
    /// The kind of the item on show.
    readonly property string itemType: presenter.itemType

    objectName: "purchaseComplete"
    opacity: 0

    PurchaseCompletePresenter {
        id: presenter

        itemCentre: Qt.point(stage.x, stage.y)
        onItemShown: {
            arrival.restart();
            burst.playInColor(root.look.color);
            itemSound.play();
        }
        onProgressAnimationDue: card.playProgressAnimation()
    }
    // Only until it leaves: a press while it fades out and unloads is meant for what lies under it.
    BackKeyPresenter { enabled: !presenter.proceedToDismiss && !presenter.dismissed; onPressed: presenter.dismissPage() }
    SoundFeedback { sound: "purchase"; playOnEnable: true }
    SoundFeedback { id: itemSound; sound: root.look.sound }

    SequentialAnimation {
        running: true

        NumberAnimation { target: root; property: "opacity"; to: 1; duration: Theme.normal }
        NumberAnimation { target: ring; property: "scale"; to: 1; duration: 300; easing.type: Easing.OutBack }
        ScriptAction { script: presenter.startAnimatingContent() }
    }
    SequentialAnimation {
        running: presenter.proceedToDismiss

        NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.normal }
        ScriptAction { script: presenter.dismissPage() }
    }
    SequentialAnimation {
        id: arrival

        PropertyAction { target: texts; property: "opacity"; value: 0 }
        NumberAnimation { target: goods; property: "scale"; from: 0.2; to: 1; duration: 340; easing.type: Easing.OutBack }
        NumberAnimation { target: texts; property: "opacity"; to: 1; duration: Theme.quick }
    }

    UIButton {
        objectName: "next"
        anchors.fill: parent
        interactable: presenter.canProceed && !presenter.proceedToDismiss
        onActivated: presenter.next()
    }
    Item {
        id: stage

        x: root.width / 2
        y: root.height * 0.44

        LightRays { anchors.centerIn: parent; width: 560; color: root.look.color; visible: presenter.itemType !== "" }
        HoneyGridRing { id: ring; color: root.look.color; scale: 0 }
        CardRevealEffect { id: burst }
        Item {
            id: goods

            Picture {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: address.includes("packs") ? 0 : -28
                width: 290
                height: 232
                address: presenter.picture
            }
            RevealedCard { id: card; anchors.centerIn: parent; width: 150; visible: root.showsCard; card: presenter.card; countShown: false }
        }
    }
    Column {
        id: texts

        x: Theme.margin
        y: stage.y + 186
        width: parent.width - 2 * x
        opacity: 0

        Heading {
            objectName: "amount"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: presenter.valueText
            size: 62
            color: root.look.color
        }
    }
    IconButton {
        objectName: "dismiss"
        x: parent.width - width - 12
        y: 12
        icon: "close"
        onActivated: presenter.dismissPage()
    }
}

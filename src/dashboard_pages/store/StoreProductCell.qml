import QtQuick
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Foundation
import Quendrel.Platform

// A currency product, a pack bundle or a welcome bundle, in any of the three widths.
UIButton {
    id: root

    property alias cell: product.cell
    // The name of a StoreProductWidth
    property string size

    readonly property bool isCompact: size === "Compact"
    readonly property bool isWide: size === "Wide"
    readonly property bool isWelcomeBundle: product.kind === "WelcomeBundle"
    readonly property bool isPackBundle: product.kind === "PackBundle"
    readonly property bool showsLines: product.displayContentOnCell && !isPackBundle && !isWelcomeBundle

    signal countdownFinished

    objectName: "product" + product.productId
    pressedScale: 0.975
    pressDuration: Theme.tilePress
    interactable: product.tappable

    StoreProductPresenter { id: product }

    ProductBackdrop { anchors.fill: parent; gradient: product.gradient; vivid: root.isPackBundle || root.isWelcomeBundle }
    Loader {
        anchors.fill: parent
        active: root.isWide && product.tappable && !root.isWelcomeBundle
        clip: true
        sourceComponent: Item {
            LightRays { x: goods.x + (goods.width - width) / 2; y: goods.y + (goods.height - height) / 2; width: 380; color: Theme.gold }
        }
    }
    Heading {
        id: title

        objectName: "title"
        x: 6
        y: root.isWelcomeBundle ? 6 : root.isWide ? 26 : 21
        width: parent.width - 2 * x
        height: root.isWide ? 34 : 24
        horizontalAlignment: Text.AlignHCenter
        text: product.title
        size: root.isWide ? 32 : root.isCompact ? 18 : 23
    }
    AssetImage {
        id: goods

        // Beside its amounts where there is room, else over them
        readonly property bool besideLines: root.showsLines && !root.isCompact

        x: 2
        y: title.y + title.height - (root.isPackBundle ? 0 : 4)
        width: (besideLines ? parent.width * 0.56 : parent.width) - 2 * x
        height: (root.showsLines && root.isCompact ? lines.y : price.y - 4) - y
        address: root.isWelcomeBundle ? "" : root.isPackBundle ? product.smallImage : product.image
        tint: product.tappable ? "white" : "#8890b0"
    }
    Loader {
        x: 1
        y: 44
        width: parent.width - 2
        height: price.y - y - 8
        active: root.isWelcomeBundle
        sourceComponent: WelcomeBundleBanner { bundle: product }
    }
    Column {
        id: lines

        x: root.isWelcomeBundle ? 12 : ((goods.besideLines ? goods.width - 12 : 0) + parent.width - width) / 2
        y: root.isCompact ? price.y - height - 3 : (title.y + title.height + price.y - height) / 2
        spacing: 2

        Repeater {
            model: root.showsLines || root.isWelcomeBundle ? product.lines : []

            StoreProductContentItem { size: root.isWelcomeBundle ? 26 : root.isWide ? 42 : root.isCompact ? 23 : 34 }
        }
    }
    StruckPrice { anchors.right: price.left; anchors.rightMargin: 14; y: price.y + 7; text: product.priceBeforeDiscount }
    StoreProductCellButton {
        id: price

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - (root.isWide ? 10 : 6)
        width: root.isCompact ? parent.width - 14 : root.isWide ? 170 : 140
        height: root.isWide ? 44 : 35
        product: product
        onRecharged: root.countdownFinished()
    }
    Loader {
        x: root.isCompact ? (parent.width - width) / 2 : parent.width - width - 6
        y: root.isCompact ? goods.y + 4 : price.y - height - 12
        active: product.expiryShown
        sourceComponent: CountdownTag {
            size: root.isCompact ? 13 : 16
            prefix: root.isCompact ? "" : Tr.text("ENDS IN")
            endTime: product.expiresAt
            onFinished: root.countdownFinished()
        }
    }
    SlantPanel {
        readonly property bool stretchesToSides: root.isPackBundle || root.isCompact

        objectName: "label"
        anchors.horizontalCenter: parent.horizontalCenter
        y: -2
        width: stretchesToSides ? parent.width : 140
        height: root.isWide ? 24 : 20
        visible: product.label !== ""
        color: Qt.lighter(Theme.red, 1.1)
        bottomColor: Qt.darker(Theme.red, 1.25)

        Heading { anchors.fill: parent; anchors.margins: 1; horizontalAlignment: Text.AlignHCenter; text: product.label; size: parent.height - 5 }
    }
}

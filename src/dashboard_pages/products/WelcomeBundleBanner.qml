import QtQuick
import Quendrel.DashboardPages
import Quendrel.Platform

// A welcome bundle's picture, stamped with how many times its price it is worth.
Picture {
    id: root

    required property StoreProductPresenter bundle

    address: bundle.kind === "WelcomeBundle" ? bundle.image : ""
    fillMode: Image.PreserveAspectCrop
    horizontalAlignment: Image.AlignRight

    Hexagon {
        x: root.width * 0.37
        y: 12
        width: 58
        height: 65
        rotation: -8
        color: Qt.lighter(Theme.red, 1.15)
        bottomColor: Qt.darker(Theme.red, 1.3)
        borderColor: Theme.text
        borderWidth: 2

        Heading { objectName: "multiplier"; anchors.centerIn: parent; text: root.bundle.valueMultiplier; size: 30 }
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The rarities from the commonest to the rarest, and the way to the exact rates. Give it a width.
Column {
    id: root

    signal backRequested

    spacing: 14

    Row {
        Repeater {
            model: ["Brown", "Green", "Silver", "Gold", "Diamond"]

            Column {
                id: step

                required property string modelData

                width: root.width / 5

                Picture { width: step.width; height: width; address: `content/${step.modelData.toLowerCase()}_cards` }

                Heading {
                    width: step.width
                    text: Tr.text("reveal/rarity" + step.modelData)
                    size: 16
                    color: Display.rarityLight(step.modelData)
                    horizontalAlignment: Text.AlignHCenter
                }
            }
        }
    }

    Paragraph { width: root.width; text: Tr.text("dropDetail/ratesText") }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label { height: 32; text: Tr.text("dropDetail/exactRates"); bold: true }
        DropRatesButton {}
    }

    TextButton {
        objectName: "backToContents"
        width: root.width
        text: Tr.text("dropDetail/back")
        icon: "back"
        color: Theme.raised
        onActivated: root.backRequested()
    }
}

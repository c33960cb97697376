import QtQuick
import Quendrel.DashboardPages

// Up to three products side by side. Its cells stay, and take the new products, when the store is refreshed.
Row {
    id: root

    // {model, width, isCard} for each product
    required property var cells
    required property StorePagePresenter page

    spacing: 12

    Repeater {
        model: root.cells.length

        Loader {
            id: slot

            required property int index
            readonly property var cell: root.cells[index] ?? ({ width: "Compact" })

            width: ({ Compact: 110, Medium: 232, Wide: 354 })[cell.width]
            height: root.height
            sourceComponent: cell.isCard ? cardCell : productCell

            Component {
                id: cardCell

                StoreCardCell { cell: slot.cell.model; onActivated: root.page.storeProductClicked(cell) }
            }
            Component {
                id: productCell

                StoreProductCell {
                    cell: slot.cell.model
                    size: slot.cell.width
                    onActivated: root.page.storeProductClicked(cell)
                    onCountdownFinished: root.page.storeProductCountdownFinished()
                }
            }
        }
    }
}

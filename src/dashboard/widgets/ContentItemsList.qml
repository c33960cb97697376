import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

// What a pack or an offer holds. Give it a width.
Column {
    id: root

    // A std::vector<ContentItem>
    property alias items: presenter.items
    // With a tier, the list begins with a tier header
    property var tier
    // The term of a header that stands before the item at `headerIndex`, if there is such an item
    property string header
    property int headerIndex: 1

    objectName: "contentItems"
    spacing: 4

    ContentItemsListPresenter { id: presenter }

    Heading {
        width: root.width
        visible: root.tier !== undefined
        text: `${Tr.text("TIER")} ${root.tier}`
        size: 20
        color: Theme.lightBlue
        horizontalAlignment: Text.AlignHCenter
    }

    Repeater {
        model: presenter.rows

        Column {
            id: row

            required property int index
            required property var item

            Heading {
                readonly property bool shown: root.header !== "" && row.index === root.headerIndex

                width: root.width
                height: 24
                visible: shown
                text: shown ? Tr.text(root.header) : ""
                size: 16
                color: Theme.mutedText
                horizontalAlignment: Text.AlignHCenter
            }

            Rectangle {
                width: root.width
                height: row.item.isTotal ? 42 : 34
                radius: 6
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop { position: 0.2; color: Theme.night }
                    GradientStop { position: 1; color: row.item.gradientColor }
                }

                Picture { x: 6; width: height; height: parent.height; address: row.item.icon; tint: row.item.iconColor }

                Label {
                    x: 54
                    width: amount.x - x - 6
                    height: parent.height
                    text: Tr.text(row.item.term)
                    size: row.item.isTotal ? 15 : 13
                    bold: row.item.isTotal
                }

                Heading {
                    id: amount

                    x: parent.width - width - 12
                    height: parent.height
                    text: row.item.amount
                    size: row.item.isTotal ? 26 : 21
                }
            }
        }
    }
}

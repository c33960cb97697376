import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// Everything that the pack held, the cards in rows of four.
Column {
    id: root

    required property DropRevealViewPresenter presenter
    readonly property int cardCount: cards.count
    readonly property int cardWidth: cardCount > 12 ? 62 : cardCount > 3 ? 78 : 102

    objectName: "summary"
    spacing: 18

    SoundFeedback { id: itemSound; sound: ["summary_item"] }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Tr.text("reveal/summary")
        size: 44
    }

    Grid {
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: 11

        Repeater {
            id: cards

            model: root.presenter.summary

            RevealedCard {
                required property int index
                required property var item
                readonly property bool shown: index < root.presenter.summaryCardsShown

                width: root.cardWidth
                card: item.card
                count: item.count
                scale: shown ? 1 : 0
                onShownChanged: {
                    flash(Display.rarityLight(rarity));
                    itemSound.play();
                }

                Behavior on scale {
                    NumberAnimation { duration: 320; easing.type: Easing.OutBack }
                }
            }
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Repeater {
            model: root.presenter.currencies

            CurrencyReward {
                required property var item

                currency: item.currency
                amount: item.amount
                shown: root.presenter.summaryCardsShown === root.cardCount
            }
        }
    }
}

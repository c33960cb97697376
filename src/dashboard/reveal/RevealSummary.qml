import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// Everything that the pack held, the cards in rows of four.
Column {
    id: root

    required property DropRevealViewPresenter presenter
    readonly property int cardCount: root.presenter.summaryCount
    // Wide enough for the longest row, which holds four cards, or more once a pack holds over twelve
    readonly property int longestRow: Math.max(4, cardCount - 8)
    readonly property int cardWidth: cardCount <= 3 ? 102 : Math.min(78, Math.floor((355 - 11 * (longestRow - 1)) / longestRow))

    objectName: "summary"
    spacing: 18

    SoundFeedback { id: itemSound; sound: ["summary_item"] }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 11

        Repeater {
            model: root.presenter.summaryRows

            Row {
                id: summaryRow

                required property var modelData

                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 11

                Repeater {
                    model: summaryRow.modelData

                    RevealedCard {
                        required property var modelData
                        readonly property bool shown: modelData.index < root.presenter.summaryCardsShown

                        width: root.cardWidth
                        card: modelData.card
                        count: modelData.count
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

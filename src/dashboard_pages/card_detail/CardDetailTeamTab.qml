import QtQuick
import Quendrel.DashboardPages
import Quendrel.Domain
import Quendrel.Foundation
import Quendrel.Platform

// Who plays in the positions that suit the card, each over the button that gives the card that position.
Item {
    id: root

    required property CardDetailPresenter presenter
    readonly property int columnWidth: 112

    anchors.fill: parent

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 7

        Repeater {
            model: root.presenter.members

            Item {
                id: member

                required property var item
                // The keeper is alone, and has room for his stats beside him.
                readonly property bool alone: item.position === "Keeper"

                width: alone ? 310 : root.columnWidth
                height: bar.y - Theme.gap

                CardSlot {
                    id: slot

                    x: member.alone ? 0 : (member.width - width) / 2
                    y: member.alone ? (member.height - height) / 2 : 0
                    width: member.alone ? 140 : Math.min(104, Math.round(member.height * 0.33))
                    item: member.item
                    onActivated: root.presenter.showMember(item.cardId)
                }
                // Over the card that the page shows
                Rectangle {
                    objectName: "shownCardOverlay"
                    anchors.fill: slot
                    visible: member.item.cardId === root.presenter.cardId
                    color: "black"
                    opacity: 0.55
                }
                CardStatsBlock {
                    x: (member.width - width) / (member.alone ? 1 : 2)
                    y: member.alone ? slot.y + 10 : slot.height + 6
                    width: member.alone ? 150 : 100
                    height: member.alone ? 190 : Math.min(150, member.height - y)
                    stats: member.item.stats
                    cardType: member.item.cardType
                }
            }
        }
    }

    CardDetailBar {
        id: bar

        notice: root.presenter.unowned ? Tr.text("cardDetail/locked") : root.presenter.levelZeroShown ? Tr.text("cardDetail/levelZero") : ""
        noticeIcon: root.presenter.unowned ? "lock" : "upgrade"

        Row {
            anchors.centerIn: parent
            spacing: 7
            visible: root.presenter.assignShown

            Repeater {
                model: root.presenter.members

                TextButton {
                    id: assign

                    required property var item

                    objectName: "assign" + item.position
                    width: item.position === "Keeper" ? 2 * root.columnWidth : root.columnWidth
                    size: 22
                    interactable: item.position !== root.presenter.position
                    text: Tr.text(interactable ? "cardDetail/assign" : "cardDetail/assigned")
                    onActivated: root.presenter.assign(item.position)

                    GuideTarget {
                        targetId: ({Keeper: "CardDetailAssignKeeperButton", FirstStriker: "CardDetailAssignStriker1Button"})[assign.item.position] ?? ""
                    }
                }
            }
        }
    }
}

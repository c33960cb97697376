import QtQuick
import Qt.labs.qmlmodels
import Quendrel.Dashboard
import Quendrel.DashboardPages
import Quendrel.Platform

Page {
    id: root

    objectName: "storePage"
    visible: presenter.active

    StorePagePresenter {
        id: presenter

        onReloading: list.keepPosition()
        onReloaded: list.restorePosition()
        onScrollRequested: row => list.glideTo(row)
    }

    component ListRow: Item {
        required property var item

        width: ListView.view.width
        height: item.height
    }

    StoreScroller {
        id: list

        objectName: "storeList"
        anchors.fill: parent
        anchors.topMargin: DashboardLayout.pagesTop
        anchors.bottomMargin: DashboardLayout.tabBar
        emptyText: Tr.text("store/empty")
        rowTops: presenter.rowTops
        model: presenter.rows
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "header"

                ListRow {
                    id: header

                    StoreSectionHeader { anchors.fill: parent; section: header.item }
                }
            }
            DelegateChoice {
                roleValue: "energy"

                ListRow {
                    EnergyBar { anchors.centerIn: parent; width: parent.width - 2 * Theme.margin }
                }
            }
            DelegateChoice {
                roleValue: "expiration"

                ListRow {
                    id: expiration

                    CountdownTag {
                        objectName: "newCardsIn"
                        anchors.centerIn: parent
                        size: 18
                        color: Theme.raised
                        prefix: Tr.text("NEW CARDS IN:")
                        endTime: expiration.item.expiresAt
                        // The day's cards carry no end of their own; without this the store stands at 0 over yesterday's cards.
                        onFinished: presenter.storeProductCountdownFinished()
                    }
                }
            }
            DelegateChoice {
                roleValue: "products"

                ListRow {
                    id: products

                    StoreRow { anchors.centerIn: parent; height: parent.height - 12; cells: products.item.cells; page: presenter }
                }
            }
        }
    }
    Panel {
        id: remark

        objectName: "popupText"
        anchors.centerIn: parent
        width: 320
        height: 56
        color: Theme.night
        borderColor: Theme.yellow
        opacity: 0
        visible: opacity > 0

        PopupTextPresenter { id: popupText; onShown: popUp.restart() }
        Heading {
            anchors.fill: parent
            anchors.margins: 12
            horizontalAlignment: Text.AlignHCenter
            text: popupText.text
        }
        SequentialAnimation {
            id: popUp

            PropertyAction { target: remark; property: "opacity"; value: 1 }
            NumberAnimation { target: remark; property: "scale"; from: 0.7; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
            PauseAnimation { duration: 1500 }
            NumberAnimation { target: remark; property: "opacity"; to: 0; duration: Theme.normal }
        }
    }
}

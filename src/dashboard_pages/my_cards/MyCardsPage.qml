import QtQuick
import Qt.labs.qmlmodels
import Quendrel.DashboardPages
import Quendrel.Platform

Rectangle {
    objectName: "myCardsPage"
    anchors.fill: parent
    visible: presenter.active
    color: Qt.alpha(Theme.night, 0.8)

    MyCardsPagePresenter {
        id: presenter

        onShowRow: index => {
            list.cancelFlick();
            list.positionViewAtIndex(index, ListView.Contain);
        }
    }

    VirtualList {
        id: list

        objectName: "myCards"
        anchors.fill: parent
        spacing: 0
        reuseItems: true
        model: presenter.rows
        delegate: DelegateChooser {
            role: "kind"

            DelegateChoice {
                roleValue: "lineUp"

                MyCardsCell {
                    height: 430

                    TeamConfiguration { anchors.fill: parent }
                }
            }
            DelegateChoice {
                roleValue: "typeSwitch"

                MyCardsTypeSwitchCell { onTabRequested: tab => presenter.showTab(tab) }
            }
            DelegateChoice {
                roleValue: "filterSwitch"

                MyCardsFilterSwitchCell { onNextFilterRequested: presenter.nextFilter() }
            }
            DelegateChoice {
                roleValue: "cards"

                MyCardsGridRowCell {}
            }
        }
    }
}

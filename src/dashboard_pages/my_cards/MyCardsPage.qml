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
        onScrollTo: position => {
            list.cancelFlick();
            list.forceLayout();
            list.contentY = list.originY + position * list.scrollRange();
        }
    }

    VirtualList {
        id: list

        objectName: "myCards"
        anchors.fill: parent
        spacing: 0
        reuseItems: true

        function scrollRange() {
            return Math.max(0, contentHeight - height);
        }

        function scrollPosition() {
            return scrollRange() > 0 ? (contentY - originY) / scrollRange() : 0;
        }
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

                MyCardsTypeSwitchCell { onTabRequested: tab => presenter.showTab(tab, list.scrollPosition()) }
            }
            DelegateChoice {
                roleValue: "filterSwitch"

                MyCardsFilterSwitchCell { onNextFilterRequested: presenter.nextFilter(list.scrollPosition()) }
            }
            DelegateChoice {
                roleValue: "cards"

                MyCardsGridRowCell {}
            }
        }
    }
}

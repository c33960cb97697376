import QtQuick
import Quendrel.Dashboard
import Quendrel.Platform

Item {
    id: root

    objectName: "playPage"
    anchors.fill: parent
    visible: presenter.active

    PlayPagePresenter { id: presenter }
    BuiltWhenShown {
        anchors.fill: parent
        shown: presenter.active

        sourceComponent: Item {
            Rectangle {
                anchors.fill: parent
                color: Qt.alpha(Theme.night, 0.6)
            }
            PageTitle { text: Tr.text("play/title"); onBackRequested: presenter.close() }
            EnergyBar {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                y: 11
                width: 160
            }
            DuelOpenMatchTile {
                id: duel

                x: Theme.margin
                y: 62
                width: parent.width - 2 * Theme.margin
                height: eventsHeading.y - y - 14
                buttonText: presenter.playMatchText
                winText: presenter.winText
                loading: presenter.duelLoading
                onActivated: presenter.playDuel()
            }
            Heading {
                id: eventsHeading

                anchors.bottom: events.top
                anchors.bottomMargin: 4
                x: Theme.margin
                text: Tr.text("play/liveEvents")
                size: 22
            }
            ListView {
                id: events

                objectName: "events"
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 20
                width: parent.width
                height: Math.min(190, root.height * 0.28)
                readonly property int cellWidth: 340
                readonly property real step: cellWidth + spacing

                orientation: ListView.Horizontal
                spacing: Theme.gap
                boundsBehavior: Flickable.DragOverBounds
                model: presenter.events
                header: Item { width: Theme.margin }
                footer: Item { width: Theme.margin }
                // The pointer goes the way the content does.
                onDragStarted: snap.onBeginDrag(tween.running, Math.round((contentX - originX) / step), -contentX)
                onDragEnded: {
                    const target = snap.onEndDrag(-contentX);
                    if (target < 0) return;
                    cancelFlick();
                    tween.to = originX + target * step;
                    tween.restart();
                }

                EventScrollerSnap { id: snap; maxDataElements: events.count }
                NumberAnimation { id: tween; target: events; property: "contentX"; duration: 250; easing.type: Easing.OutCubic }
                Connections {
                    target: presenter
                    function onEventsReloaded() {
                        tween.stop();
                        events.positionViewAtBeginning();
                    }
                }

                delegate: Item {
                    required property int index
                    required property var item

                    objectName: "Cell " + index
                    width: events.cellWidth
                    height: events.height

                    EventOpenMatchTile {
                        anchors.fill: parent
                        item: parent.item
                        loading: presenter.eventLoading
                    }
                }
            }
            Panel {
                objectName: "noEvents"
                anchors.fill: events
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                visible: presenter.placeholderShown

                Column {
                    anchors.centerIn: parent
                    spacing: 12

                    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "live"; size: 40; tint: Theme.mutedText }
                    Paragraph { width: 250; text: Tr.text("play/noEvents") }
                }
            }
        }
    }
}

import QtQuick
import Quendrel.Backend
import Quendrel.Platform

// Hands of three star cards, one after another.
Item {
    id: root

    readonly property real cardHeight: Math.min(height - 24, 184)

    BackgroundSlideshowPresenter { id: presenter }

    Repeater {
        model: presenter.slides.length

        Item {
            id: slide

            required property int index
            readonly property bool current: index === presenter.current
            property real spread: current ? 1 : 0

            anchors.centerIn: parent
            opacity: current ? 1 : 0
            visible: opacity > 0

            Behavior on opacity {
                NumberAnimation { duration: 300 }
            }
            Behavior on spread {
                NumberAnimation { duration: 650; easing.type: Easing.OutBack }
            }

            ShownCard { face: presenter.slides[slide.index][0]; side: -slide.spread; scale: 0.8 }
            ShownCard { face: presenter.slides[slide.index][1]; side: slide.spread; scale: 0.8 }
            ShownCard { face: presenter.slides[slide.index][2] }
        }
    }

    component ShownCard: Picture {
        id: card

        required property var face
        // -1 to 1: how far the card has fanned out to the left or right
        property real side: 0

        x: width * (side * 0.72 - 0.5)
        y: height * (Math.abs(side) * 0.05 - 0.5)
        width: height / 1.3
        height: root.cardHeight
        rotation: side * 11
        address: "cards/background_" + face.rarity

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height * 0.1
            width: parent.width * 0.9
            height: width
            address: card.face.portrait
        }
        Picture {
            anchors.fill: parent
            address: "cards/frame_" + card.face.rarity
        }
        Heading {
            x: parent.width * 0.18
            y: parent.height * 0.73
            width: parent.width * 0.64
            height: parent.height * 0.125
            size: Math.max(9, height * 0.85)
            horizontalAlignment: Text.AlignHCenter
            text: card.face.name
        }
    }
}

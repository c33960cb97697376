import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// A duel's emoji chat: the button, the selector and both sides' bubbles. It fills the canvas.
Item {
    id: root

    property real buttonY
    property real bubbleY

    visible: presenter.active

    EmojiChatPresenter { id: presenter }

    component Emoji: Text {
        anchors.centerIn: parent
        font.family: "Noto Color Emoji"
        font.pixelSize: 32
        textFormat: Text.PlainText
    }

    Repeater {
        model: presenter.bubbles

        Hexagon {
            id: bubble

            required property var item

            objectName: item.own ? "ownEmoji" : "opponentEmoji"
            x: item.own ? 60 : root.width - width - 60
            y: root.bubbleY
            width: 58
            height: 64
            color: Theme.text
            bottomColor: "#cfd9f5"
            borderColor: item.own ? Theme.player : Theme.opponent
            borderWidth: 3

            NumberAnimation on scale { from: 0; to: 1; duration: 350; easing.type: Easing.OutBack }

            Emoji { text: bubble.item.emoji }
        }
    }
    IconButton {
        objectName: "openChat"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.buttonY
        width: 44
        height: 44
        icon: "chat"
        onActivated: presenter.setSelectorOpen(!presenter.selectorOpen)
    }
    InputBlocker {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        width: parent.width - 20
        height: 130
        visible: presenter.selectorOpen

        Panel { anchors.fill: parent }
        Grid {
            x: 10
            y: 9
            columns: 5

            Repeater {
                model: presenter.choices

                UIButton {
                    id: choice

                    required property var item

                    objectName: item.key
                    width: 58
                    height: 56
                    pressedScale: 0.8
                    onActivated: presenter.send(item.key)

                    Emoji { text: choice.item.emoji }
                }
            }
        }
        IconButton {
            objectName: "closeChat"
            anchors.right: parent.right
            anchors.margins: 8
            y: 8
            width: 34
            height: 34
            icon: "close"
            onActivated: presenter.setSelectorOpen(false)
        }
    }
}

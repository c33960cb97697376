import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// A live event's chat: the button, the latest lines as bubbles, and the window with all of them. It fills the canvas.
Item {
    id: root

    property real buttonY
    property real bubblesBottom

    function send() {
        presenter.submit(input.text);
        input.text = "";
    }

    visible: presenter.active

    TextChatPresenter { id: presenter }

    IconButton {
        objectName: "openChat"
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.buttonY
        icon: "chat"
        onActivated: presenter.setWindowOpen(true)
    }
    // Cut off above, so that a busy chat never covers the goal.
    Item {
        x: 10
        y: root.bubblesBottom - height
        width: 152
        height: 100
        clip: true
        visible: !presenter.windowOpen

        Column {
            anchors.bottom: parent.bottom
            spacing: 4

            Repeater {
                model: presenter.bubbles

                TextMessageView {
                    objectName: item.own ? "ownBubble" : "otherBubble"
                    maxWidth: 152

                    // Its 5 s start once it has its text
                    SequentialAnimation on opacity {
                        running: !item.waiting

                        NumberAnimation { from: 0; to: 1; duration: 200 }
                        PauseAnimation { duration: 4400 }
                        NumberAnimation { to: 0; duration: 400 }
                    }
                }
            }
        }
    }
    InputBlocker {
        objectName: "chatWindow"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 300
        visible: presenter.windowOpen
        onVisibleChanged: {
            if (!visible)
                return;
            history.positionViewAtEnd();
            input.takeFocus();
        }

        Panel { anchors.fill: parent }
        Heading { x: 16; y: 10; text: Tr.text("event/chat") }
        IconButton {
            objectName: "closeChat"
            anchors { right: parent.right; top: parent.top; margins: 8 }
            width: 34
            height: 34
            icon: "close"
            onActivated: presenter.setWindowOpen(false)
        }
        VirtualList {
            id: history

            objectName: "chatHistory"
            anchors { fill: parent; margins: 10; topMargin: 48; bottomMargin: input.height + 18 }
            spacing: 4
            model: presenter.history
            emptyText: Tr.text("event/no_messages")
            delegate: TextMessageView { maxWidth: history.width }
            onCountChanged: positionViewAtEnd()
        }
        TextField {
            id: input

            objectName: "chatInput"
            anchors { left: parent.left; right: sendButton.left; bottom: parent.bottom; margins: 10 }
            maximumLength: 80
            placeholder: "Send"
            onAccepted: root.send()
        }
        IconButton {
            id: sendButton

            objectName: "sendChat"
            anchors { right: parent.right; rightMargin: 10; verticalCenter: input.verticalCenter }
            icon: "send"
            color: Theme.player
            onActivated: root.send()
        }
    }
}

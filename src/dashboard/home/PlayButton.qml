import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The way to a match, with news of the next live event under it.
Item {
    id: root

    property alias color: button.color
    // A duel is still running
    property bool reconnect: false

    signal activated

    width: 280
    height: 96

    PlayButtonPresenter { id: presenter; enabled: root.visible }
    SoundFeedback { id: playSound; sound: ["play"] }

    TextButton {
        id: button

        objectName: "play"
        width: root.width
        height: 72
        size: root.reconnect ? 36 : 46
        icon: root.reconnect ? "swap" : "ball"
        text: Tr.text(root.reconnect ? "home/reconnect" : "home/play")
        clickSound: false
        onActivated: {
            root.activated();
            playSound.play();
        }
    }

    SlantPanel {
        objectName: "liveEvent"
        x: root.width - width + 6
        y: -10
        width: live.implicitWidth + 22
        height: 24
        visible: presenter.eventIsLive
        color: Theme.red

        Heading { id: live; anchors.centerIn: parent; text: Tr.text("play/live"); size: 17 }
    }

    Heading {
        objectName: "nextEvent"
        y: button.height + 2
        width: root.width
        visible: presenter.showsStartsIn
        text: `${Tr.text("NEXT EVENT STARTS IN")} ${presenter.eventStartsIn}`
        size: 16
        style: Text.Outline
        styleColor: Theme.night
        horizontalAlignment: Text.AlignHCenter
    }
}

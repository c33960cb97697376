import QtQuick
import Quendrel.Foundation
import Quendrel.Match
import Quendrel.Platform

// The final standings and what the player has won.
MatchBackdrop {
    id: root

    objectName: "eventResultPage"
    visible: presenter.active
    onVisibleChanged: if (visible) fanfare.play()

    EventResultPagePresenter { id: presenter }
    EventRewardsDialogPresenter { id: rewards }
    SoundFeedback { id: fanfare; sound: rewards.coins > 0 ? "win" : "lose" }

    Heading {
        y: 24
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        size: 48
        color: Theme.yellow
        text: Tr.text("event/over")
    }
    EventLeaderboardsDialog {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: prize.top; margins: Theme.margin; topMargin: 92 }
    }
    Row {
        id: prize

        objectName: "prize"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: next.top; bottomMargin: Theme.margin }
        spacing: Theme.gap

        Picture { width: 56; height: 56; visible: rewards.coins > 0; address: "content/glint_coins" }
        Heading { height: 56; visible: rewards.coins > 0; size: 40; color: Theme.gold; text: rewards.coins }
        Paragraph { width: 190; height: 56; color: Theme.text; text: Tr.text(rewards.coins > 0 ? "event/prize" : "event/no_prize") }
    }
    TextButton {
        id: next

        objectName: "continue"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 }
        width: 220
        loading: presenter.leaving
        text: Tr.text("common/continue")
        onActivated: presenter.close()
    }
}

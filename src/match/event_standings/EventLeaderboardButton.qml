import QtQuick
import Quendrel.Match
import Quendrel.Platform

TextButton {
    objectName: "eventLeaderboard"
    height: 42
    visible: presenter.active
    color: Theme.raised
    icon: "leaderboard"
    size: 18
    text: presenter.position > 0 ? "#" + presenter.position : "-"
    onActivated: presenter.openLeaderboard()

    EventLeaderboardButtonPresenter { id: presenter }
}

import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// Says that the duel waits for the server, for as long as the connection is lost.
SlantPanel {
    objectName: "connectionLost"
    height: 40
    visible: presenter.shown
    color: Qt.alpha(Theme.night, 0.92)
    borderColor: Theme.yellow
    borderWidth: 1

    ConnectionLostPresenter { id: presenter }

    Row {
        anchors.centerIn: parent
        spacing: Theme.gap

        Spinner {
            anchors.verticalCenter: parent.verticalCenter
            size: 22
            color: Theme.yellow
        }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            size: 14
            text: Tr.text("match/connection_lost")
        }
    }
}

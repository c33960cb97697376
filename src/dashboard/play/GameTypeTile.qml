import QtQuick
import Quendrel.Platform

// A plain tile of one kind of game: its picture, and a tap that raises `selected`. Its loading mark is off until a
// holder turns it on.
UIButton {
    id: root

    property alias background: picture.address
    property string gameId
    property bool loading: false

    signal selected

    pressedScale: 0.975
    pressDuration: Theme.tilePress
    onActivated: root.selected()
    Component.onCompleted: loading = false

    Panel { anchors.fill: parent; cut: 20; color: Theme.ground }
    Picture { id: picture; anchors.fill: parent; fillMode: Image.PreserveAspectCrop }
    Spinner { anchors.centerIn: parent; visible: root.loading; size: 36; color: Theme.text }
}

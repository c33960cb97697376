import QtQuick
import Quendrel.MatchView
import Quendrel.Platform

// What the next goal is worth, over a bar that fills with each goal in a row.
ProgressBar {
    id: root

    objectName: "comboBar"
    height: 26
    visible: presenter.active
    value: presenter.fill
    barColor: [Theme.line, Theme.player, "#c86a00", Theme.red][presenter.combo] ?? Theme.red

    Behavior on value { NumberAnimation { duration: 500 } }

    ComboBarPresenter { id: presenter; onComboGained: punch.restart() }
    NumberAnimation { id: punch; target: root; property: "scale"; from: 1.35; to: 1; duration: 500; easing.type: Easing.OutBack }

    Heading { anchors.centerIn: parent; size: 20; text: `${Tr.text("Goal")} +${presenter.points}` }
}

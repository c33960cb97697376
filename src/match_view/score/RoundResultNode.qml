import QtQuick
import Quendrel.Platform

// One shot in a row of results.
Hexagon {
    id: root

    // "Goal", "Save", "Skipped", or empty for a shot still to come
    property string result
    property bool current

    width: 19
    height: 21
    color: result === "Goal" ? Theme.green : result === "Save" ? Theme.red : Theme.night
    borderColor: current ? Theme.yellow : result ? Qt.lighter(color) : Theme.line
    borderWidth: current ? 2 : 1
    onResultChanged: if (result) pop.restart()

    NumberAnimation { id: pop; target: root; property: "scale"; from: 2; to: 1; duration: 400; easing.type: Easing.OutBack }

    Icon {
        anchors.centerIn: parent
        size: 11
        name: ({Goal: "check", Save: "close", Skipped: "minus"})[root.result] ?? ""
        tint: root.result === "Goal" ? Theme.darkText : Theme.text
    }
}

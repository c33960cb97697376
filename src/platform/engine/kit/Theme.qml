pragma Singleton
import QtQuick

// A floodlit stadium at night.
QtObject {
    // Grounds, darkest first
    readonly property color night: "#070d24"
    readonly property color ground: "#0d1736"
    readonly property color panel: "#16234f"
    readonly property color raised: "#22346e"
    readonly property color line: "#35508f"
    readonly property color scrim: "#d9040818"

    readonly property color text: "#ffffff"
    readonly property color mutedText: "#a3b3dc"
    readonly property color darkText: "#0b1230"

    // Accents
    readonly property color yellow: "#ffdc00"
    readonly property color gold: "#f3cc00"
    readonly property color orange: "#fab400"
    readonly property color blue: "#00a0ff"
    readonly property color lightBlue: "#3cc8ff"
    readonly property color red: "#ff0064"
    readonly property color green: "#00ff96"
    readonly property color lime: "#adfc4e"
    readonly property color player: "#0086e1"
    readonly property color opponent: "#c40000"
    // The goal's cells: the strong ones are `green`
    readonly property color weakCell: "#ff2d4d"
    readonly property color plainCell: "#cfe4ff"

    readonly property string headingFont: "Bebas Neue"
    readonly property string textFont: "Inter"

    readonly property int margin: 16
    readonly property int gap: 8
    readonly property int radius: 12
    // Horizontal run of a slanted edge for each unit of height
    readonly property real slant: 0.2

    // Durations in milliseconds
    readonly property int quick: 110
    readonly property int normal: 240
    // A tappable tile giving way under the finger, and coming back
    readonly property int tilePress: 75
}

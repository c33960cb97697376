import QtQuick
import Quendrel.Platform

// The ground of a product, in the colours of how it is paid for.
Panel {
    // The name of a ProductDisplay::Gradient
    property string gradient
    // Packs stand out from currencies
    property bool vivid: false

    readonly property var gradients: ({
        NotClickable: ["#2a3354", "#141a33"],
        Free: ["#0f9d6c", "#0a3540"],
        WatchAd: ["#0c8f9e", "#0b2d50"],
        PackBundle: vivid ? ["#6a35d6", "#1d1458"] : ["#2350b8", "#101f54"]
    })
    readonly property var colors: gradients[gradient] ?? gradients.NotClickable

    cut: 12
    color: colors[0]
    bottomColor: colors[1]
    borderColor: Qt.lighter(colors[0], 1.35)
}

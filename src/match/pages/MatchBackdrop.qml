import QtQuick
import Quendrel.Platform

// The empty stadium, dimmed, behind the pages before and after a match.
Page {
    Picture {
        anchors.fill: parent
        address: "stadium"
        asynchronous: true
        fillMode: Image.PreserveAspectCrop
        tint: "#7080b0"
    }
}

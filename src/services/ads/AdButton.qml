import QtQuick
import Quendrel.Platform

// Offers a rewarded video, or says that there is none.
TextButton {
    // The name of an AdButtonState; with none, the button is hidden
    property string adState: "NoAdAvailable"
    // Rich text
    property string availableText: Tr.text("ads/watch")

    readonly property bool isAvailable: adState === "AdAvailable"
    readonly property bool hasTwoLines: rich.indexOf("\n") >= 0

    objectName: "watchAd"
    visible: adState !== ""
    implicitHeight: hasTwoLines ? 64 : 48
    size: hasTwoLines ? 20 : Math.round(height / 2)
    interactable: isAvailable
    color: Theme.green
    icon: "video"
    rich: isAvailable ? availableText : Tr.text("ads/none")
}

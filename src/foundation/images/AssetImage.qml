import QtQuick
import Quendrel.Platform

// A picture of the game's art. With "FadeIn" it is hidden and fades in over 0.1 s whenever its address changes;
// with "None" its opacity is left as it is.
Picture {
    id: root

    property string loadAnimation: "FadeIn"

    onAddressChanged: {
        if (loadAnimation === "FadeIn")
            fadeIn.restart();
    }

    NumberAnimation { id: fadeIn; target: root; property: "opacity"; from: 0; to: 1; duration: 100 }
}

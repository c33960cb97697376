import QtQuick
import Quendrel.Platform

// A picture of the game's art. With "FadeIn" it is hidden and fades in over 0.1 s whenever its address changes;
// with "None" its opacity is left as it is.
Picture {
    id: root

    property string loadAnimation: "FadeIn"
    // Shown by the view until the picture is there; only faded out here
    property Item placeHolder: null

    // Fades the placeholder out over `time` seconds, when there is one.
    function hidePlaceHolder(time) {
        if (!placeHolder)
            return;
        placeHolderFade.duration = time * 1000;
        placeHolderFade.restart();
    }

    onAddressChanged: {
        if (loadAnimation === "FadeIn")
            fadeIn.restart();
    }

    NumberAnimation { id: fadeIn; target: root; property: "opacity"; from: 0; to: 1; duration: 100 }
    NumberAnimation { id: placeHolderFade; target: root.placeHolder; property: "opacity"; to: 0 }
}

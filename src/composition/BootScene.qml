import QtQuick
import Quendrel.App
import Quendrel.Foundation
import Quendrel.Platform

Item {
    id: root

    Splash {}
    SceneLayer {
        scene: root
        z: 100

        IdentityChooser {}
        FoundationOverlays {}
        RewardedVideoScreen {}
        CheckoutSheet {}
    }
}

import QtQuick
import Quendrel.Dashboard
import Quendrel.Foundation
import Quendrel.Platform

// The packs that are ready to open, at the left edge of the home page.
SceneLayer {
    id: root

    // Bought packs fly in over the purchase-complete scene; otherwise the stack keeps under it, also while it slides away.
    z: presenter.receiving && presenter.phantom ? 31 : 19

    OpenReadyStackPresenter {
        id: presenter

        onPacksLaunched: (picture, origin, count) => {
            for (let i = 0; i < count; ++i)
                flyingPack.createObject(root, { address: picture, x: origin.x - 31, y: origin.y - 44, wait: i * Math.min(160, 1200 / count) });
        }
    }

    UIButton {
        id: stack

        objectName: "packStack"
        x: presenter.shown ? 14 : -110
        y: DashboardLayout.pagesTop + 16
        width: 70
        height: 112
        visible: x > -110
        pressedScale: 0.975
        pressDuration: Theme.tilePress
        interactable: !presenter.phantom
        onActivated: presenter.open()

        Behavior on x {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }

        LightRays { anchors.centerIn: topPack; width: 150; color: Theme.yellow; opacity: 0.6 }

        Repeater {
            model: Math.min(2, Math.max(0, presenter.count - 1))

            Picture {
                required property int index

                anchors.fill: topPack
                rotation: index ? 10 : -10
                transformOrigin: Item.Bottom
                address: presenter.picture
                tint: "#9098b8"
                asynchronous: true
            }
        }

        AssetImage {
            id: topPack

            x: 4
            width: 62
            height: 88
            address: presenter.picture
            // The largest drawings of the home page, kept off the launch
            asynchronous: true

            NumberAnimation { id: bump; target: topPack; property: "scale"; from: 1.2; to: 1; duration: Theme.normal }
        }

        TierBadge { x: -6; y: -6; visible: presenter.tier > 0; tier: presenter.tier }
        NewItemsIndicator { x: stack.width - width + 4; y: -6; count: presenter.count }

        SlantPanel {
            y: stack.height - height
            width: stack.width
            height: 22
            color: Theme.yellow

            Heading { anchors.centerIn: parent; text: Tr.text("home/open"); size: 18; color: Theme.darkText }
        }
    }

    Component {
        id: flyingPack

        Picture {
            id: pack

            property int wait

            width: 62
            height: 88
            scale: 0

            SequentialAnimation {
                running: true

                PauseAnimation { duration: pack.wait }
                NumberAnimation { target: pack; property: "scale"; to: 1; duration: 160 }

                ParallelAnimation {
                    NumberAnimation { target: pack; property: "x"; to: 18; duration: 600; easing.type: Easing.InQuad }
                    NumberAnimation { target: pack; property: "y"; to: stack.y; duration: 600; easing.type: Easing.OutQuad }
                    NumberAnimation { target: pack; property: "rotation"; to: -360; duration: 600 }
                }

                ScriptAction {
                    script: {
                        presenter.packLanded();
                        bump.restart();
                        pack.destroy();
                    }
                }
            }
        }
    }
}

import QtQuick
import Quendrel.Platform

// The pack of a reveal: it drops in, trembles until it is opened, then swells and is torn in two.
Item {
    id: root

    property string address
    property bool open: false
    // 0 for a whole pack, 1 once both pieces are gone
    property real torn: 0
    readonly property real seam: 40

    signal landed
    signal tornOpen

    width: 210
    height: 300
    visible: torn < 1
    transform: Translate { id: fall; y: -600 }

    SequentialAnimation {
        running: !root.open

        NumberAnimation { target: fall; property: "y"; to: 0; duration: 650; easing.type: Easing.OutBack }
        ScriptAction { script: root.landed() }

        SequentialAnimation {
            loops: Animation.Infinite

            NumberAnimation { target: root; property: "scale"; to: 1.05; duration: 700; easing.type: Easing.InOutSine }

            SequentialAnimation {
                loops: 3

                NumberAnimation { target: root; property: "rotation"; to: 2.5; duration: 55 }
                NumberAnimation { target: root; property: "rotation"; to: -2.5; duration: 55 }
            }

            NumberAnimation { target: root; properties: "rotation"; to: 0; duration: 55 }
            NumberAnimation { target: root; property: "scale"; to: 1; duration: 700; easing.type: Easing.InOutSine }
        }
    }

    SequentialAnimation {
        running: root.open

        ParallelAnimation {
            NumberAnimation { target: root; property: "scale"; to: 1.25; duration: 330; easing.type: Easing.InBack }

            SequentialAnimation {
                loops: 5

                NumberAnimation { target: root; property: "rotation"; to: 4; duration: 33 }
                NumberAnimation { target: root; property: "rotation"; to: -4; duration: 33 }
            }
        }

        ScriptAction { script: root.tornOpen() }
        NumberAnimation { target: root; property: "torn"; to: 1; duration: 420; easing.type: Easing.OutQuad }
    }

    Item {
        x: 150 * root.torn
        y: -260 * root.torn
        width: root.width
        height: root.seam + 1
        rotation: 50 * root.torn
        opacity: 1 - root.torn * root.torn
        clip: true

        Picture { width: root.width; height: root.height; address: root.address }
    }

    Item {
        y: root.seam + 480 * root.torn
        width: root.width
        height: root.height - root.seam
        opacity: 1 - root.torn * root.torn
        clip: true

        Picture { y: -root.seam; width: root.width; height: root.height; address: root.address }
    }
}

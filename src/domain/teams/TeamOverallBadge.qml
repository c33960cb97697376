import QtQuick
import Quendrel.Platform

// A team's strength in its league's colours. Give it a width.
Hexagon {
    id: root

    property int overall
    // The name of a TeamOverallState
    property string badgeState: "Empty"

    readonly property var looks: ({
        Empty: {ink: "#1c1c1c", border: "#272727", top: "#323232", bottom: "#2b2b2b", stars: 0},
        Talent: {ink: "#00e0b2", border: "#00e0b2", top: "#00372c", bottom: "#019576", stars: 1},
        Pro: {ink: "#00aac8", border: "#00aac8", top: "#016f83", bottom: "#012a31", stars: 2}
    })
    readonly property var look: looks[badgeState || "Empty"]
    readonly property color ink: look.ink

    objectName: "teamOverall"
    implicitWidth: 64
    implicitHeight: width * 1.12
    color: look.top
    bottomColor: look.bottom
    borderColor: look.border
    borderWidth: width / 24

    Heading {
        y: root.height * 0.15
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        size: root.width * 0.18
        color: root.ink
        text: Tr.text("team/overall")
    }

    Heading {
        objectName: "value"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: root.height * 0.02
        size: root.width * 0.48
        color: root.ink
        text: root.overall
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height * 0.72

        Repeater {
            model: 3

            Icon {
                required property int index

                name: "star"
                size: root.width * 0.15
                tint: index < root.look.stars ? root.look.ink : root.looks.Empty.ink
            }
        }
    }
}

import QtQuick

// One end of a mown pitch, seen from above.
Rectangle {
    id: root

    component Marking: Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        color: "transparent"
        border.color: "#38ffffff"
        border.width: 2
    }

    gradient: Gradient {
        GradientStop { position: 0; color: "#0f5c46" }
        GradientStop { position: 1; color: "#0a2f3c" }
    }

    Repeater {
        model: 4

        Rectangle {
            required property int index

            y: index * root.height / 4
            width: root.width
            height: root.height / 8
            color: "#0affffff"
        }
    }
    Marking { width: root.width; height: root.height }
    Marking { width: root.width - 24; height: root.height / 2 }
    Marking { width: root.width * 0.38; height: root.height * 0.2 }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// Days, hours, minutes and seconds, each on a plate of its own.
Row {
    id: root

    property alias endTime: presenter.endTime

    component Segment: SlantPanel {
        property alias value: figure.text
        property alias unit: unit.text

        width: 54
        height: 48
        color: Theme.night
        borderColor: Theme.line
        borderWidth: 1

        Heading { id: figure; anchors.horizontalCenter: parent.horizontalCenter; y: 2; height: 30; size: 28 }
        Label { id: unit; x: (parent.width - width) / 2 - 3; y: 32; size: 9; color: Theme.mutedText }
    }

    spacing: -4

    SegmentedCountdownPresenter { id: presenter; enabled: root.visible }

    Segment { value: presenter.days; unit: Tr.text("countdown/days") }
    Segment { value: presenter.hours; unit: Tr.text("countdown/hours") }
    Segment { value: presenter.minutes; unit: Tr.text("countdown/minutes") }
    Segment { value: presenter.seconds; unit: Tr.text("countdown/seconds") }
}

import QtQuick
import Quendrel.Platform

Item {
    id: root

    // {category, title, subtitle, alignment}; the title and subtitle are terms
    required property var section

    objectName: "section" + section.category

    SlantPanel { x: 11; y: 11; width: 12; height: 34; color: Theme.yellow; bottomColor: Theme.orange }
    Heading {
        x: 30
        y: 7
        width: parent.width - 42
        height: 26
        horizontalAlignment: root.section.alignment
        text: Tr.text(root.section.title)
        size: 27
    }
    Label {
        x: 30
        y: 32
        width: parent.width - 42
        horizontalAlignment: root.section.alignment
        text: Tr.text(root.section.subtitle)
        size: 11
        color: Theme.mutedText
    }
}

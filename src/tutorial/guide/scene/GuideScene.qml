import QtQuick
import Quendrel.Tutorial

Item {
    objectName: "guide"
    clip: true

    GuideFocus {}
    GuideNarrator {}
}

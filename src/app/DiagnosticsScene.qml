import QtQuick
import Quendrel.App

// Lies over everything, and is all that a crash leaves.
Item {
    DebugPanelView {}
    UserReportView {}
}

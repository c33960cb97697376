import QtQuick
import Quendrel.Dashboard

DashboardShell {
    pages: [
        PlayPage {}
    ]
}

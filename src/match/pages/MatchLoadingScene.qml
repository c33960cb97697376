import QtQuick
import Quendrel.Match
import Quendrel.Platform

// A match scene's own view, seen until the match screen lies over it.
MatchBackdrop {
    visible: presenter.waiting

    MatchLoadingPresenter { id: presenter }
    Spinner { anchors.centerIn: parent }
}

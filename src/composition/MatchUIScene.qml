import QtQuick
import Quendrel.Composition
import Quendrel.MatchView

Loader {
    sourceComponent: ({Duel: duel})[presenter.kind] ?? null

    MatchUIScenePresenter { id: presenter }
    Component { id: duel; DuelScreen {} }
}

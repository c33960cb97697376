import QtQuick
import Quendrel.Composition
import Quendrel.MatchView
import Quendrel.Tutorial

Loader {
    sourceComponent: ({Duel: duel, Tutorial: tutorial, Event: event})[presenter.kind] ?? null

    MatchUIScenePresenter { id: presenter }
    Component { id: duel; DuelScreen {} }
    Component { id: tutorial; TutorialScreen {} }
    Component { id: event; EventScreen {} }
}

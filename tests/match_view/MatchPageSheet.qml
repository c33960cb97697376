import QtQuick
import Quendrel.Match

// What the match page would have the speakers play.
Item {
    id: sheet

    property string heard

    objectName: "sheet"

    MatchPagePresenter {
        onShotStarted: sheet.heard += "kick "
        onShotEnded: (scored, loudness) => sheet.heard += (scored ? "goal " : "save ")
    }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.Platform
import Tour

// A lobby, a club page over it and two popups over that.
Item {
    anchors.fill: parent

    ClubPagePresenter { id: club }
    SoundPopupPresenter { id: sound }
    HelpPopupPresenter { id: help }

    Page {
        Picture { anchors.fill: parent; address: "stadium"; fillMode: Image.PreserveAspectCrop }
        TextButton { anchors.centerIn: parent; text: "Visit the club" }
    }
    Page {
        objectName: "clubPage"
        visible: club.active

        CloseButton { x: Theme.margin; y: Theme.margin }
    }
    PopupFrame {
        objectName: "soundPopup"
        shown: sound.active
        title: "Sound"
        onCloseRequested: sound.close()

        SoundControls { width: parent.width }
    }
    PopupFrame {
        objectName: "helpPopup"
        shown: help.active
        title: "Help"
        onCloseRequested: help.close()

        Paragraph { width: parent.width; text: "Drag a slider, or press its button to mute it." }
    }
    FoundationOverlays {}
}

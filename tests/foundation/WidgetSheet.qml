import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

Page {
    id: root

    property alias avatarUrl: avatar.url
    property var panelUrl: null
    property alias avatarLogger: avatar.logger
    property alias avatarPlaceholder: avatar.placeholder
    property alias endTime: countdown.endTime
    property int presses: 0
    property int pressDowns: 0
    property bool guidedInteractable: true
    property bool whistling: true
    property bool silentTabShown: false

    function playUnnamed() { unnamed.play() }
    function playChord() { chord.play() }
    function stopChord() { chord.stop() }
    function hideBackdropPlaceholder() { backdrop.hidePlaceHolder(0.5) }

    objectName: "sheet"

    Column {
        x: Theme.margin
        y: 24
        width: parent.width - 2 * Theme.margin
        spacing: 16

        Row {
            spacing: 40

            PlayerPanelView { objectName: "panel"; avatarUrl: root.panelUrl; fansText: Display.number(12500) }
            PlayerPanelView {
                objectName: "spritePanel"
                avatarSprite: "avatars/avatar_03"
                avatarUrl: "https://host/unused"
                accent: Theme.opponent
            }
        }
        Row {
            spacing: 16

            LeagueIcon { objectName: "worldClass"; league: "WorldClass"; tier: 3; showTier: true }
            LeagueIcon { objectName: "academy"; league: "Academy"; tier: 3; showTier: true }
            LeagueIcon { objectName: "tierless"; league: "Pro"; showTier: true }
            RemoteImage { id: avatar; objectName: "remote"; width: 54; height: 60 }
            TextButton {
                objectName: "guided"
                text: "Guided"
                interactable: root.guidedInteractable
                onActivated: root.presses++

                GuideTarget { targetId: "Guided" }
                ButtonPressDownObserver {
                    soundFeedback: SoundFeedback { sound: "haptic" }
                    onButtonPressDown: root.pressDowns++
                }
            }
            TextButton {
                text: "Resting"
                interactable: false
                onActivated: root.presses += 10

                GuideTarget { targetId: "Resting" }
            }
        }
        Row {
            spacing: 12

            CardView { name: "Okafor"; level: "3"; avatar: "portraits/101_player"; background: "cards/background_gold" }
            Repeater {
                model: ["Loading", "Error", "Empty"]

                CardView {
                    uiState: modelData

                    GuideTarget { targetId: "Card"; kind: modelData }
                }
            }
        }
        Item {
            width: 40
            height: 40

            Rectangle { id: backdropPlaceholder; objectName: "backdropPlaceholder"; anchors.fill: parent; color: Theme.panel }
            AssetImage { id: backdrop; anchors.fill: parent; address: "avatars/avatar_03"; placeHolder: backdropPlaceholder }
        }
        SegmentedCountdown { id: countdown; objectName: "countdown" }
        SoundControls { width: parent.width }
        AppVersionText { environmentPurpose: "Staging" }
    }
    SoundFeedback { sound: "menu_music"; playOnEnable: true; stopOnDisable: true }
    SoundFeedback { sound: "whistle"; playOnEnable: true; loopOnFinish: true; enabled: root.whistling }
    SoundFeedback { id: unnamed; sound: [""] }
    UISoundPlayer { objectName: "silentTab"; enabled: root.silentTabShown }
    SoundFeedback { id: chord; sound: "kick"; playSounds: [{ sounds: ["whistle"], delay: 2 }] }

    OverlayLoading {}
}

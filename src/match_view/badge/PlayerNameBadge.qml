import QtQuick
import Quendrel.Foundation
import Quendrel.MatchView
import Quendrel.Platform

// A player's name on a plate in the look that the player's places, team and status choose, as wide as the name.
// It shows what its model held when it was last handed one.
Item {
    id: root

    // A `PlayerNameBadgeModel`
    property alias model: presenter.model
    property alias characterLimit: presenter.characterLimit
    // Lets the name be laid out again as the badge's scale changes, rather than drawn as it was laid out
    property bool allowDynamicScale: false

    readonly property string text: presenter.text
    // Empty until the presenter has worked the look out
    readonly property var plate: presenter.backgroundSprite || ({})
    readonly property var crown: presenter.topSprite || ({})
    readonly property var captainMark: presenter.captainBadgeSprite || ({})
    readonly property bool hasTop: crown.address !== undefined
    // A captain mark tucks under the name's last letter by a share of its advance; a single letter's is its right edge.
    readonly property real captainIndent: {
        if (!presenter.showCaptainBadge) return 0;
        const letters = Array.from(presenter.text);
        if (letters.length === 0) return 0;
        if (letters.length === 1) {
            const glyph = metrics.tightBoundingRect(presenter.text);
            return 0.45 * (glyph.x + glyph.width);
        }
        return 0.45 * (metrics.advanceWidth(presenter.text) - metrics.advanceWidth(letters.slice(0, -1).join("")));
    }

    objectName: "nameBadge"
    width: name.implicitWidth + presenter.baseWidth - captainIndent
    height: plate.height || 0

    PlayerNameBadgePresenter { id: presenter }
    FontMetrics { id: metrics; font.family: name.font.family; font.pixelSize: presenter.fontSize; font.bold: true }

    PlayerNameBadgeImage {
        anchors.fill: parent
        sprite: root.plate
        color: presenter.backgroundColor
        fillTop: !root.hasTop
    }
    HorizontalTriSliceImage {
        visible: root.hasTop
        x: presenter.topSpritePadding
        y: -presenter.topSpritePosition
        width: parent.width - 2 * presenter.topSpritePadding
        height: root.crown.height || 0
        sprite: root.crown
        color: presenter.backgroundColor
    }
    // Built only for a badge that may show one, and shown once its picture is there.
    Loader {
        x: presenter.avatarLeftOffset
        anchors.verticalCenter: parent.verticalCenter
        active: presenter.avatarAllowed && presenter.avatarUrl !== ""

        sourceComponent: RemoteImage {
            objectName: "avatar"
            width: root.height - 4
            height: width
            visible: loaded
            url: presenter.avatarUrl
            placeholder: "avatars/default"
            hexagonal: true
        }
    }
    TextOverrideScale {
        id: name

        x: presenter.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        size: presenter.fontSize
        bold: true
        text: presenter.text
        color: presenter.textColor
        parentScaleOverride: root.allowDynamicScale ? 0 : 1

        // Top to bottom from the first colour to the second, in bands of the name drawn over it.
        Repeater {
            model: presenter.textGradient ? 6 : 0

            Item {
                required property int index

                y: name.height * index / 6
                width: name.width
                height: Math.ceil(name.height / 6)
                clip: true

                TextOverrideScale {
                    y: -parent.y
                    size: name.size
                    bold: true
                    text: name.text
                    color: Qt.tint(presenter.textColor1, Qt.rgba(presenter.textColor2.r, presenter.textColor2.g, presenter.textColor2.b, (parent.index + 0.5) / 6))
                    parentScaleOverride: name.parentScaleOverride
                }
            }
        }
    }
    Picture {
        visible: presenter.showCaptainBadge
        x: name.x + name.implicitWidth - root.captainIndent
        anchors.verticalCenter: parent.verticalCenter
        width: root.captainMark.width || 0
        height: root.captainMark.height || 0
        address: root.captainMark.address || ""
    }
}

import QtQuick
import Quendrel.Foundation
import Quendrel.Platform

// A league's badge, with the tier under it. The academy has no tiers.
Item {
    id: root

    // The name of a League
    property string league
    property int tier: 0
    property bool showTier: false

    // The tier's text is set with each league or tier, and again in a new language unless the tier is 0
    function setTierText() {
        tierText.text = `${Tr.text("TIER")} ${root.tier}`;
    }

    implicitWidth: 56
    implicitHeight: width + (tierText.visible ? tierText.height : 0)
    onLeagueChanged: setTierText()
    onTierChanged: setTierText()
    Component.onCompleted: setTierText()

    Connections {
        target: Host

        function onLanguageChanged() {
            if (root.tier !== 0)
                root.setTierText();
        }
    }

    Picture {
        width: root.width
        height: root.height - (tierText.visible ? tierText.height : 0)
        address: root.league ? "leagues/" + root.league.replace(/\B[A-Z]/g, "_$&").toLowerCase() : ""
    }
    Heading {
        id: tierText

        objectName: "tier"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.showTier && root.league !== "Academy"
        size: Math.max(12, root.width * 0.28)
        color: Display.leagueColor(root.league)
    }
}

import QtQuick
import Quendrel.Platform

// Shipped art that can cross-fade to another picture. The new one fades in on a temporary child over the old,
// which fades out; at the end the picture shows the new art and the child goes, or with `cacheTempChild` is hidden
// and used again by the next cross-fade.
Item {
    id: root

    property string address
    property bool cacheTempChild: false
    readonly property alias running: tween.running
    readonly property alias progress: tween.progress

    // Completion and any other end, such as a new cross-fade, end the same way: `killed` comes last.
    signal completed
    signal killed

    function crossfade(to: string, duration: int) {
        // One still running would otherwise end on this one's child, taking it away and showing its own picture.
        kill();
        const child = tempChild();
        tween.progress = 0;
        image.opacity = 1;
        child.opacity = 0;
        child.address = to;
        tween.nextAddress = to;
        tween.child = child;
        tween.duration = duration;
        tween.restart();
    }
    // Jumps a running cross-fade to its end.
    function complete() {
        if (tween.running) tween.complete();
    }
    function kill() {
        if (!tween.child) return;
        tween.stop();
        removeTempChild();
        killed();
    }

    function tempChild() {
        for (let index = 0; index < children.length; ++index)
            if (children[index].objectName === "CrossfadeCloneChild") {
                children[index].visible = true;
                return children[index];
            }
        return cloneChild.createObject(root);
    }
    function removeTempChild() {
        if (tween.child && root.cacheTempChild) tween.child.visible = false;
        else if (tween.child) tween.child.destroy();
        tween.child = null;
    }

    Picture { id: image; anchors.fill: parent; address: root.address }

    NumberAnimation {
        id: tween

        property real progress
        property string nextAddress
        property Picture child

        target: tween
        property: "progress"
        from: 0
        to: 1
        onProgressChanged: {
            image.opacity = 1 - progress;
            if (child) child.opacity = progress;
        }
        onFinished: {
            root.address = nextAddress;
            image.opacity = child ? child.opacity : 1;
            root.removeTempChild();
            root.completed();
            root.killed();
        }
    }
    Component {
        id: cloneChild

        Picture { objectName: "CrossfadeCloneChild"; anchors.fill: parent }
    }
}

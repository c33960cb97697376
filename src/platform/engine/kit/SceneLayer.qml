import QtQuick

// A part of a scene's view that lies at a layer of its own, `z`, so that other scenes can come between the two.
Item {
    // The view's root
    required property Item scene

    parent: scene.parent
    width: scene.width
    height: scene.height
}

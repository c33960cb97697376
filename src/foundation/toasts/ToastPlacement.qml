pragma Singleton
import QtQuick

// The toast areas of the scenes now loaded, oldest first. The newest holds the toasts: a scene loaded over another, or
// in its place, gives the toasts its own, and the one under it takes them back when it goes.
QtObject {
    property var areas: []
    readonly property var current: areas.length > 0 ? areas[areas.length - 1] : null

    function add(area) {
        areas = areas.concat([area]);
    }
    function remove(area) {
        areas = areas.filter(each => each !== area);
    }
}

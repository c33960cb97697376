import QtQuick

// A row of the my-cards list.
Item {
    required property var item
    // Out of the list, waiting to be used again
    property bool pooled: false

    width: ListView.view?.width ?? 0
    visible: !pooled
    ListView.onPooled: pooled = true
    ListView.onReused: pooled = false
}

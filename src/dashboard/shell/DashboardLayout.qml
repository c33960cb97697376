pragma Singleton
import QtQuick

// The heights that the bars take from the canvas.
QtObject {
    // At the top of every page
    readonly property int currenciesBar: 52
    // Under the currencies, on every page
    readonly property int infoBar: 68
    // Where a page begins, under both bars
    readonly property int pagesTop: currenciesBar + infoBar
    // At the bottom of every page
    readonly property int tabBar: 68
}

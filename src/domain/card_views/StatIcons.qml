pragma Singleton
import QtQuick

// The icon of each number of a card, wherever the number is named.
QtObject {
    // "skill", "hype", "bonus", "accuracy" or "defence"
    function iconOf(stat: string): string {
        return ({skill: "power", hype: "hype", bonus: "star", accuracy: "target", defence: "shield"})[stat];
    }
}

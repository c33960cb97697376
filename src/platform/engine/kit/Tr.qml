pragma Singleton
import QtQuick
import Quendrel.Platform

QtObject {
    // The term's text with {0}, {1} filled in. A binding that calls this follows the language.
    function text(term, ...values) {
        return Host.language ? Host.translate(term).replace(/\{(\d)\}/g, (_, index) => values[index]) : "";
    }
}

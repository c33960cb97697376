import QtQuick
import Quendrel.Platform

// Headings and figures; shrinks to fit the width it is given.
Label {
    size: 24
    font.family: Theme.headingFont
    font.weight: Font.Bold
    font.letterSpacing: size * 0.03
    fontSizeMode: Text.HorizontalFit
    minimumPixelSize: 9
}

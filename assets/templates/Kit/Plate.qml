import QtQuick
import Engine

// An outlined, rounded shape in one of the theme's tones.
PlateItem {
    property var tone: Theme.cream

    radius: 40
    topColor: tone[0]
    bottomColor: tone[1]
    outline: Theme.outline
    outlineColor: Theme.ink
}

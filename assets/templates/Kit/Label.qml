import QtQuick
import Engine

// White text with a thick outline, for use on colour.
LabelItem {
    font: Theme.font
    size: Theme.bodyText
    outline: Math.max(5, Math.round(size * 0.11))
    outlineColor: Theme.ink
    styles: Theme.textStyles
    sprites: Theme.textSprites
}

import QtQuick
import Engine
import Kit

// One line of a recipe, lit up. The view gives it the line's picture, place and size.
Picture {
    id: line

    // A small mark on its corner.
    property alias mark: mark.source

    width: 140
    height: 140
    visible: false

    Spotlight { z: -1; anchors.fill: parent; margin: 6; tone: Theme.white }
    Picture { id: mark; x: line.width - 40; y: line.height - 44; width: 80 }
}

import QtQuick
import Engine

// A gloved hand whose fingertip is at this point.
Item {
    id: hand

    property real size: 250

    Picture {
        x: -hand.size * 100 / 256
        y: -hand.size * 20 / 256
        width: hand.size
        source: "icons/hand"
    }
}

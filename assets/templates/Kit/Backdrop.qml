import QtQuick
import Engine

// A picture of 1080 x 2400 that fills the screen; a shorter screen shows its middle.
Picture {
    anchors.fill: parent
    fit: Picture.Cover
}

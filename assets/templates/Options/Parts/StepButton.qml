import QtQuick
import Kit

// An arrow that steps through a list; `turn` is its direction, clockwise from up.
IconButton {
    id: button

    property real turn

    width: Theme.touchTarget
    height: Theme.touchTarget

    Picture { anchors.centerIn: parent; width: 60; source: "icons/arrow"; rotation: button.turn }
}

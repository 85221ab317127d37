import QtQuick
import Engine
import Kit

// Shows a hesitating player what to do with a cover. Its place is its fingertip's.
Item {
    required property Item cover
    property bool taps: false
    readonly property real progress: cover.waitingProgress

    visible: cover.isWaiting
    scale: taps ? 1 + 0.12 * Motion.wave(progress, 2) : 1

    Picture { x: -70; y: -14; width: 180; source: "icons/hand" }
}

import QtQuick
import Engine
import Kit

// A pulsing golden frame for whatever the chef is talking about. The view puts it over that thing, at its size.
Animator {
    id: spotlight

    property real margin: 18
    property var tone: Theme.cream
    // An arrow that points at it: 1 from below, -1 from above, 0 for none.
    property int arrowSide: 0
    readonly property real pulse: Motion.wave(pulsing.progress, 1)

    width: 160
    height: 160
    initial: "Pulsing"

    AnimatorState { id: pulsing; name: "Pulsing"; duration: 1.1; loop: true }

    Plate {
        anchors.fill: frame
        anchors.margins: -16
        radius: frame.radius + 16
        outline: 0
        tone: Theme.gold
        opacity: 0.7 + 0.3 * spotlight.pulse
    }
    Plate {
        id: frame

        anchors.fill: parent
        anchors.margins: -spotlight.margin
        radius: Math.min(44, height / 2)
        tone: spotlight.tone
    }
    Picture {
        x: (spotlight.width - width) / 2
        y: (spotlight.height - height) / 2 + spotlight.arrowSide * (spotlight.height / 2 + 130 + 14 * spotlight.pulse)
        width: 140
        visible: spotlight.arrowSide !== 0
        source: "icons/arrow"
        rotation: spotlight.arrowSide > 0 ? 0 : 180
    }
}

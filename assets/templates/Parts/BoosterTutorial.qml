import QtQuick
import Engine
import Kit

// The chef hands over a new booster: a hand taps at its button until the player does.
Tutorial {
    id: tutorial

    property alias booster: booster.source
    readonly property Item hand: hand

    hasButton: false
    teacher.roomy: true
    drop: 220

    Item {
        x: 290
        y: tutorial.height / 2 + 320
        scale: Motion.spring(tutorial.presence)

        Picture { anchors.centerIn: parent; width: 520; source: "icons/rays" }
        Picture { id: booster; anchors.centerIn: parent; width: 300 }
    }

    foreground: Animator {
        id: hand

        x: tutorial.width / 2
        y: tutorial.height - 130
        initial: "Tapping"

        AnimatorState { id: tapping; name: "Tapping"; duration: 0.9; loop: true }

        Hand {
            readonly property real lift: Motion.keys(tapping.progress, liftCurve)
            readonly property var liftCurve: [[0, 0], [0.45, 1], [0.8, 0], [1, 0]]

            x: -20 - 25 * lift
            y: -40 - 60 * lift
            rotation: 165
        }
    }
}

import QtQuick
import Engine
import "Motion.js" as Motion

// Two handfuls of paper, shot up from the screen's sides, that flutter down once.
Animator {
    id: confetti

    readonly property var tones: [Theme.red, Theme.gold, Theme.green, Theme.teal, Theme.purple]

    anchors.fill: parent
    initial: "Flying"

    AnimatorState { id: flying; name: "Flying"; duration: 2.8; next: "Rest" }
    AnimatorState { name: "Rest" }

    Repeater {
        model: flying.active ? 56 : 0

        Rectangle {
            required property int index
            readonly property real reach: Motion.scatter(index)
            readonly property real lift: Motion.scatter(index + 100)
            readonly property real thrown: 1 - Math.exp(-9 * flying.progress)
            readonly property real flutter: Math.sin(flying.progress * (14 + 14 * lift) + index)
            readonly property real inwards: -40 + (60 + 540 * reach) * thrown + 26 * flutter

            x: index % 2 === 0 ? inwards : confetti.width - width - inwards
            y: confetti.height * (0.6 - (0.2 + 0.48 * lift) * thrown + (0.75 + 0.45 * lift) * flying.progress ** 2)
            width: 34
            height: 20
            antialiasing: true
            color: confetti.tones[index % confetti.tones.length][0]
            rotation: index * 47 + flying.progress * 900 * (reach - 0.5) + 30 * flutter
            scale: 0.9 + 0.3 * flutter
        }
    }
}

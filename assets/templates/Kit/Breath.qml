import QtQuick
import Engine
import "Motion.js" as Motion

// What keeps a figure alive whatever it is doing: it breathes, and now and then it blinks.
Animator {
    id: breath

    // Figures with different seeds are out of step.
    property real seed: 0
    // From -1 to 1.
    readonly property real depth: Motion.wave(living.progress + Motion.scatter(seed), 3)
    readonly property bool isBlinking: {
        const moment = (living.progress + Motion.scatter(seed + 7)) % 1
        return moment < 0.016 || (moment > 0.42 && moment < 0.436) || (moment > 0.46 && moment < 0.476)
    }

    initial: "Living"

    AnimatorState { id: living; name: "Living"; duration: 8 + 2 * Motion.scatter(breath.seed + 3); loop: true }
}

import QtQuick
import Engine
import "Motion.js" as Motion

// A clip that comes out of a figure's resting pose and goes back into it.
Clip {
    // The share of the clip that the coming and the going each take.
    property real ease: 0.15
    // 0 at rest, 1 in the pose.
    readonly property real weight: Motion.keys(progress, weightCurve)
    readonly property var weightCurve: [[0, 0], [ease, 1], [1 - ease, 1], [1, 0]]

    // Swings between -1 and 1 so many times while the pose is held.
    function swing(times) { return weight * Motion.wave(progress, times) }
}

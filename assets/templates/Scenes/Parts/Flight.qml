import QtQuick
import Engine
import Kit

// The base of what flies across the board. It stands at the start, and its children travel by `along`.
Animator {
    property string view: "Flight"
    property real wayRight: 0
    property real wayDown: 0
    // The progress at which it touches its target.
    property real arrival: 1
    property alias duration: flying.duration
    readonly property real progress: flying.progress

    // The point of the way at `t`, from 0 to 1, on a curve that bulges `bow` units to the right.
    function along(t, bow) {
        return Qt.point(wayRight * t + bow * Math.sin(t * Math.PI), wayDown * t)
    }

    z: 20

    AnimatorState { id: flying; name: "Fly"; trigger: "Fly" }
}

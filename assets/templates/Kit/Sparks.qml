import QtQuick
import Engine
import "Motion.js" as Motion

// A burst of little pictures from a point. It plays once for each burst(), or all the time while it `loops`.
Animator {
    id: sparks

    property var pictures: ["icons/spark"]
    // Each spark takes the next of these, if there are any.
    property var tints: []
    property int count: 10
    property real sparkSize: 60
    property real reach: 200
    property real fall: 0
    // The fan that they fly out in, in degrees clockwise from straight up.
    property real direction: 0
    property real spread: 360
    property real duration: 0.6
    property bool loops: false

    function burst() { play("Burst") }

    AnimatorState { id: bursting; name: "Burst"; duration: sparks.duration; when: sparks.loops; loop: sparks.loops; next: "Rest" }
    AnimatorState { name: "Rest" }

    // The sparks exist only while they fly.
    Repeater {
        model: bursting.active ? sparks.count : 0

        Picture {
            required property int index
            readonly property real luck: Motion.scatter(index)
            readonly property real angle: (sparks.direction + sparks.spread * ((index + luck) / sparks.count - 0.5)) * Math.PI / 180
            readonly property real age: sparks.loops ? (bursting.progress + luck) % 1 : bursting.progress
            readonly property real distance: sparks.reach * (0.45 + 0.55 * Motion.scatter(index + 50)) * Motion.settle(age)

            x: (sparks.width - width) / 2 + Math.sin(angle) * distance
            y: (sparks.height - width) / 2 - Math.cos(angle) * distance + sparks.fall * age * age
            width: sparks.sparkSize
            source: sparks.pictures[index % sparks.pictures.length]
            tint: sparks.tints.length > 0 ? sparks.tints[index % sparks.tints.length] : "transparent"
            rotation: (luck - 0.5) * 540 * age
            scale: (0.6 + 0.4 * luck) * Math.min(1, age * 8, (1 - age) * 2.5)
        }
    }
}

import QtQuick
import Engine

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

    SparkLayout {
        id: layout

        progress: bursting.progress
        loops: sparks.loops
        count: sparks.count
        width: sparks.width
        height: sparks.height
        sparkSize: sparks.sparkSize
        reach: sparks.reach
        fall: sparks.fall
        direction: sparks.direction
        spread: sparks.spread
    }

    // The sparks exist only while they fly.
    Repeater {
        model: bursting.active ? sparks.count : 0

        onItemAdded: (index, item) => layout.add(item, index)
        onItemRemoved: (index, item) => layout.remove(item)

        Picture {
            required property int index

            width: sparks.sparkSize
            source: sparks.pictures[index % sparks.pictures.length]
            tint: sparks.tints.length > 0 ? sparks.tints[index % sparks.tints.length] : "transparent"
        }
    }
}

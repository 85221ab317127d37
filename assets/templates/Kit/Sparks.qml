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

    AnimatorState {
        id: bursting; name: "Burst"; duration: sparks.duration; when: sparks.loops; loop: sparks.loops; next: "Rest"
        onProgressChanged: sparks.placeAll()
    }
    AnimatorState { name: "Rest" }

    // The sparks exist only while they fly. One function places them all when anything that they follow changes:
    // a burst is dozens of pictures, and bindings on each one's place and turn cost five times as much.
    readonly property var flying: []

    function place(from, to) {
        const progress = bursting.progress
        const centreX = (width - sparkSize) / 2
        const centreY = (height - sparkSize) / 2
        const turn = direction
        const fan = spread
        const pieces = count
        const isLooping = loops
        const far = reach
        const drop = fall
        for (let at = from; at < to; ++at) {
            const spark = flying[at]
            const index = spark.index
            const luck = Motion.scatter(index)
            const angle = (turn + fan * ((index + luck) / pieces - 0.5)) * Math.PI / 180
            const age = isLooping ? (progress + luck) % 1 : progress
            const distance = far * (0.45 + 0.55 * Motion.scatter(index + 50)) * Motion.settle(age)
            spark.x = centreX + Math.sin(angle) * distance
            spark.y = centreY - Math.cos(angle) * distance + drop * age * age
            spark.rotation = (luck - 0.5) * 540 * age
            spark.scale = (0.6 + 0.4 * luck) * Math.min(1, age * 8, (1 - age) * 2.5)
        }
    }
    function placeAll() { place(0, flying.length) }

    onWidthChanged: placeAll()
    onHeightChanged: placeAll()
    onSparkSizeChanged: placeAll()
    onReachChanged: placeAll()
    onFallChanged: placeAll()
    onDirectionChanged: placeAll()
    onSpreadChanged: placeAll()
    onLoopsChanged: placeAll()

    Repeater {
        model: bursting.active ? sparks.count : 0

        onItemAdded: (index, item) => {
            sparks.flying.push(item)
            sparks.place(sparks.flying.length - 1, sparks.flying.length)
        }
        onItemRemoved: (index, item) => sparks.flying.splice(sparks.flying.indexOf(item), 1)

        Picture {
            required property int index

            width: sparks.sparkSize
            source: sparks.pictures[index % sparks.pictures.length]
            tint: sparks.tints.length > 0 ? sparks.tints[index % sparks.tints.length] : "transparent"
        }
    }
}

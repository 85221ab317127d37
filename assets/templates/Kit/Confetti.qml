import QtQuick
import Engine
import "Motion.js" as Motion

// Two handfuls of paper, shot up from the screen's sides, that flutter down once.
Animator {
    id: confetti

    readonly property var tones: [Theme.red, Theme.gold, Theme.green, Theme.teal, Theme.purple]

    anchors.fill: parent
    initial: "Flying"

    AnimatorState {
        id: flying; name: "Flying"; duration: 2.8; next: "Rest"
        onProgressChanged: confetti.placeAll()
    }
    AnimatorState { name: "Rest" }

    // One function places every piece when anything that they follow changes: bindings on each one's place, turn
    // and size cost several times as much.
    readonly property var pieces: []

    function place(from, to) {
        const progress = flying.progress
        const thrown = 1 - Math.exp(-9 * progress)
        const fallen = progress ** 2
        const across = width
        const down = height
        for (let at = from; at < to; ++at) {
            const piece = pieces[at]
            const index = piece.index
            const reach = Motion.scatter(index)
            const lift = Motion.scatter(index + 100)
            const flutter = Math.sin(progress * (14 + 14 * lift) + index)
            const inwards = -40 + (60 + 540 * reach) * thrown + 26 * flutter
            piece.x = index % 2 === 0 ? inwards : across - piece.width - inwards
            piece.y = down * (0.6 - (0.2 + 0.48 * lift) * thrown + (0.75 + 0.45 * lift) * fallen)
            piece.rotation = index * 47 + progress * 900 * (reach - 0.5) + 30 * flutter
            piece.scale = 0.9 + 0.3 * flutter
        }
    }
    function placeAll() { place(0, pieces.length) }

    onWidthChanged: placeAll()
    onHeightChanged: placeAll()

    Repeater {
        model: flying.active ? 56 : 0

        onItemAdded: (index, item) => {
            confetti.pieces.push(item)
            confetti.place(confetti.pieces.length - 1, confetti.pieces.length)
        }
        onItemRemoved: (index, item) => confetti.pieces.splice(confetti.pieces.indexOf(item), 1)

        Rectangle {
            required property int index

            width: 34
            height: 20
            antialiasing: true
            color: confetti.tones[index % confetti.tones.length][0]
        }
    }
}

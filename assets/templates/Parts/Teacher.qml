import QtQuick
import Engine
import Kit

// The chef with his speech bubble, as a band across the screen. He steps in with his popup, and nods at every new
// thing that he has to say.
Item {
    id: teacher

    // From 0 to 1 as his popup opens, and back as it closes.
    property real presence: 1
    property alias picture: figure.source
    property alias text: speech.text
    readonly property alias speech: speech
    // Where there is room, he is larger and stands below his words instead of beside them.
    property bool roomy: false
    // Keeps the bubble clear of something at the left edge.
    property real inset: 0

    width: 1080
    height: roomy ? 880 : 420
    opacity: presence

    Animator {
        id: talk

        initial: "Speaking"
        restartOnShow: true

        AnimatorState { id: speaking; name: "Speaking"; duration: 0.7; next: "Quiet" }
        AnimatorState { name: "Quiet" }
    }
    Picture {
        id: figure

        readonly property var yCurve: [[0, 0], [0.2, 14], [0.45, 0], [0.65, 6], [0.9, 0]]
        readonly property var rotationCurve: [[0, 0], [0.25, -4], [0.6, 2], [1, 0]]

        x: teacher.width - width - (teacher.roomy ? 30 : 0) + 300 * (1 - Motion.settle(teacher.presence))
        y: teacher.height - height - Motion.play(speaking, yCurve, 0)
        width: teacher.roomy ? 480 : 340
        source: "characters/chef/teaching"
        transformOrigin: Item.Bottom
        rotation: Motion.play(speaking, rotationCurve, 0)
    }
    // The counter that he stands behind.
    Plate {
        x: figure.x + 0.15 * figure.width
        y: teacher.height - 0.75 * height
        width: 0.7 * figure.width
        height: 0.13 * figure.width
        radius: height / 3
        edge: height / 5
        tone: Theme.wood
    }
    Panel {
        id: bubble

        x: teacher.inset + (teacher.roomy ? 50 : 28)
        y: teacher.roomy ? 0 : 70
        width: teacher.width - x - (teacher.roomy ? 50 : 362)
        height: 250
        radius: 64
        transformOrigin: teacher.roomy ? Item.Bottom : Item.Right
        scale: speaking.active ? 0.7 + 0.3 * Motion.spring(Motion.span(speaking.progress, 0, 0.45)) : 1

        // Its root overlaps the bubble's outline, and so hides it.
        Picture {
            x: (teacher.roomy ? bubble.width - 430 : bubble.width + 24) - width / 2
            y: (teacher.roomy ? bubble.height + 24 : 140) - height / 2
            width: 80
            source: "icons/bubble-tail"
            rotation: teacher.roomy ? 0 : -90
        }
        InkLabel {
            id: speech

            anchors.fill: parent
            anchors.margins: 30
            anchors.leftMargin: wrap ? 150 : 30
            anchors.rightMargin: anchors.leftMargin
            size: teacher.roomy ? 64 : 58
            // The chef's lines are broken by hand, where they are broken at all.
            wrap: !text.includes("\n")
            onTextChanged: talk.play("Speaking")
        }
    }
}

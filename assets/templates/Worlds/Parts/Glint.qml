import QtQuick
import Engine
import Kit

// Now and then, the light catches a furnishing that is as splendid as it can be.
Animator {
    id: glint

    readonly property real flash: Motion.span(shining.progress, 0.8, 1)

    initial: "Shining"

    AnimatorState { id: shining; name: "Shining"; duration: 3 + 2 * Motion.scatter(glint.x + glint.y); loop: true }
    Picture {
        anchors.centerIn: parent
        width: 90
        visible: glint.flash > 0
        source: "icons/spark"
        scale: Math.sin(Math.PI * glint.flash)
        rotation: 90 * glint.flash
    }
}

import QtQuick
import Engine
import Kit

// What every cover on a card does: it lands, and once it `isOpen` it plays `breaking` and is cleared.
// A cover shows by the hand what the player is to do when they hesitate.
Animator {
    id: cover

    property bool isOpen: false
    property real breakingTime: 0.3
    // From 0 to 1.
    readonly property real gone: cleared.active ? 1 : breaking.progress
    readonly property bool isWaiting: waiting.active
    readonly property real waitingProgress: waiting.progress

    objectName: "cover"
    width: 500
    height: 640
    scale: entry.active ? 1.2 - 0.2 * Motion.settle(entry.progress) : 1
    transform: Translate { y: 16 * Motion.wave(refusal.progress, 3) * (1 - refusal.progress) }
    onIsOpenChanged: if (isOpen) play("Breaking")

    AnimatorState { id: entry; name: "Entry"; trigger: "Entry"; duration: 0.14; next: "Still" }
    AnimatorState { id: refusal; name: "Swipe"; trigger: "Swipe"; duration: 0.35; next: "Waiting" }
    AnimatorState { name: "Still"; duration: 1.2; next: "Waiting" }
    AnimatorState { id: waiting; name: "Waiting"; duration: 1; loop: true }
    AnimatorState { id: breaking; name: "Breaking"; duration: cover.breakingTime; next: "Cleared" }
    AnimatorState { id: cleared; name: "Cleared" }
}

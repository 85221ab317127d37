import QtQuick
import Kit

// The finished restaurant is the picture; this only hangs a banner over it and sets off the fireworks.
Popup {
    id: popup

    view: "WorldCompletedPopupView"
    property Item continueButton: proceed

    springs: false
    dimmer.opacity: 0.2
    closing.duration: 0.25

    component Firework: Sparks {
        loops: true
        count: 9
        reach: 190
        fall: 70
        sparkSize: 64
        pictures: ["icons/star", "icons/spark", "icons/spark"]
    }

    Animator {
        initial: "Arriving"

        AnimatorState { id: arriving; name: "Arriving"; duration: 1.1; next: "Cheering" }
        AnimatorState { id: cheering; name: "Cheering"; duration: 12; loop: true }
    }

    Firework { x: 130; y: popup.height / 2 - 560; duration: 1.3 }
    Firework { x: 950; y: popup.height / 2 - 480; duration: 1.7 }

    Item {
        id: prize

        readonly property real arrival: arriving.active ? arriving.progress : 1

        x: popup.width / 2
        y: popup.height - 520

        Picture {
            anchors.centerIn: trophy
            width: 640
            source: "icons/rays"
            rotation: 360 * cheering.progress
            scale: trophy.scale
        }
        Picture {
            id: trophy

            x: -width / 2
            y: -330
            width: 340
            source: "icons/trophy"
            scale: Motion.spring(Motion.span(prize.arrival, 0.25, 0.7))
            rotation: 3 * Motion.wave(cheering.progress, 5)
        }
        Ribbon {
            x: -width / 2
            width: 1040
            text: "Restaurant complete!"
            scale: Motion.spring(Motion.span(prize.arrival, 0, 0.4))
        }
        Button {
            id: proceed

            x: -width / 2
            y: 240
            text: "Continue"
            scale: Motion.spring(Motion.span(prize.arrival, 0.6, 1))
        }
    }
    Confetti {}
}

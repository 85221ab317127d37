import QtQuick
import Engine
import Kit
import "../Parts"

// The pot of coins swells, spills over, and is gone a moment after its coins have been counted.
Card {
    property string view: "JackpotCardView"
    property Item jackpotCount: count
    property Item jackpotAnimator: animator

    Animator {
        id: animator

        property bool animated: false
        readonly property real leaving: Motion.span(reveal.progress, 0.84, 1)
        readonly property var scaleCurve: [[0, 1], [0.1, 1.16], [0.18, 1.08], [0.78, 1.08], [0.85, 1.18], [1, 0]]

        anchors.fill: parent
        scale: Motion.play(reveal, scaleCurve, 1)

        AnimatorState { id: reveal; name: "Reveal"; when: animator.animated; duration: 1.8 }

        Picture {
            anchors.centerIn: parent
            width: 900
            source: "icons/rays"
            visible: reveal.active
            opacity: Motion.span(reveal.progress, 0, 0.12)
            rotation: 70 * reveal.progress
        }
        Item {
            anchors.fill: parent
            rotation: 4 * Motion.wave(Motion.span(reveal.progress, 0.1, 0.5), 3)

            Picture { source: "cards/jackpot" }
            Row {
                x: (parent.width - width) / 2
                y: 500 - height / 2
                spacing: 12

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 76; source: "icons/coin" }
                InkLabel { id: count; size: 84; text: "50" }
            }
        }
        Sparks {
            x: 230
            y: 200
            pictures: ["icons/coin", "icons/coin", "icons/spark"]
            loops: reveal.active
            count: 14
            sparkSize: 90
            reach: 480
            spread: 130
            fall: 420
            duration: 0.9
        }
    }
}

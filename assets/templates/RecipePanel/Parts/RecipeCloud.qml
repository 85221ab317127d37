import QtQuick
import Engine
import Kit
import "../../Scenes/Parts"

// The storm cloud over a dish, with the seconds until it strikes. The player's booster leaves it pale and harmless.
Animator {
    id: cloud

    property string view: "RecipeCloudAnimationHandler"
    property Item cloudTimer: seconds.label
    property bool isActive: false
    property bool isHarmless: false
    property real presence: isActive ? 1 : 0

    property Component lightning: Flight {
        id: flight

        readonly property point place: along(Motion.span(progress, 0, arrival), 0)
        readonly property bool hasArrived: progress >= arrival

        duration: 0.8
        arrival: 0.35
        onHasArrivedChanged: sparks.burst()

        Item {
            x: flight.place.x
            y: flight.place.y

            Item {
                opacity: 1 - Motion.span(flight.progress, 0.5, 0.8)
                scale: Motion.span(flight.progress, 0, 0.1)

                Picture { x: -260; y: -380; width: 520; source: "icons/glow" }
                Picture { x: -130; y: -310; width: 320; source: "blockers/lightning"; rotation: -25 }
            }
            Sparks { id: sparks; reach: 240; sparkSize: 80; duration: 0.5 }
        }
    }

    width: 270
    height: 158

    Behavior on presence { NumberAnimation { duration: 300 } }

    AnimatorState { id: brooding; name: "Brood"; when: cloud.isActive && !cloud.isHarmless; loop: true; duration: 2 }
    AnimatorState { id: striking; name: "Strike"; trigger: "Lightning"; duration: 0.7 }

    Item {
        readonly property var scaleCurve: [[0, 1], [0.12, 1.3], [0.6, 1]]

        x: 10 * Motion.wave(striking.progress, 6)
        y: 6 * Motion.wave(brooding.progress, 1)
        width: cloud.width
        height: cloud.height
        visible: cloud.presence > 0
        opacity: cloud.presence
        scale: (0.6 + 0.4 * cloud.presence) * Motion.play(striking, scaleCurve, 1)

        Picture { anchors.fill: parent; source: "blockers/cloud"; greyness: cloud.isHarmless ? 0.7 : 0 }
        Picture { x: 186; y: 86; width: 76; source: "icons/shield"; visible: cloud.isHarmless }
        Badge {
            id: seconds

            readonly property var scaleCurve: [[0, 1.35], [1, 1]]

            x: 222 - width / 2
            y: 96
            height: 76
            label.size: 52
            visible: !cloud.isHarmless && !striking.active
            scale: Motion.play(ticking, scaleCurve, 1)
            onTextChanged: ticker.play("Tick")
        }
        Animator {
            id: ticker

            AnimatorState { id: ticking; name: "Tick"; duration: 0.25 }
        }
    }
}

import QtQuick
import Engine
import Kit

// The gift chest, over the bar of hearts that opens it.
Item {
    id: gift

    property string view: "GiftScaleView"
    property Item progressSlider: bar
    property Item chestAnimator: chest
    property Item progressbarAnimator: barAnimator
    property Component wild: Flight {
        id: flight

        readonly property real travel: Motion.keys(progress, travelCurve)
        readonly property point place: along(travel, 60)
        readonly property var travelCurve: [[0.41, 0], [0.92, 1]]

        duration: 1.7

        Item {
            readonly property var detourCurve: [[0, 0], [0.2, 1], [0.41, 1], [0.92, 0]]
            readonly property var scaleCurve: [[0, 0], [0.15, 1.15], [0.25, 1], [0.88, 0.85], [1, 0]]

            x: flight.place.x - 60 * Motion.keys(flight.progress, detourCurve)
            y: flight.place.y + 110 * Motion.keys(flight.progress, detourCurve)
            scale: Motion.keys(flight.progress, scaleCurve)

            Picture { anchors.centerIn: parent; width: 380; source: "icons/glow" }
            Picture { anchors.centerIn: parent; width: 170; source: "cards/wild"; rotation: 10 * Motion.wave(flight.progress, 2) }
            Sparks { loops: true; count: 6; reach: 170 }
        }
    }

    width: 170
    height: 200

    Animator {
        id: chest

        readonly property real opening: coins.progress + card.progress
        readonly property bool isOpen: opening > 0.1 && opening < 0.9

        x: 15
        y: 4
        width: 140
        height: 140

        AnimatorState { id: reacting; name: "React"; trigger: "reaction"; duration: 0.45 }
        AnimatorState { id: coins; name: "Coins"; trigger: "chestopen"; duration: 1.3; onEntered: fountain.burst() }
        AnimatorState { id: card; name: "Wild"; trigger: "chestopenw"; duration: 1.7; next: "React" }

        Picture { anchors.centerIn: parent; width: 340; source: "icons/rays"; visible: chest.isOpen; rotation: 90 * chest.opening }
        Picture {
            readonly property var scaleCurve: [[0, 1], [0.08, 0.8], [0.18, 1.2], [0.3, 1.1], [0.85, 1.1], [0.92, 0.88], [1, 1]]

            anchors.fill: parent
            source: chest.isOpen ? "icons/chest-open" : "icons/chest"
            transformOrigin: Item.Bottom
            rotation: 12 * Motion.wave(reacting.progress, 2) * (1 - reacting.progress)
            scale: Motion.keys(chest.opening, scaleCurve)
        }
        Sparks {
            id: fountain

            anchors.centerIn: parent
            pictures: ["icons/coin", "icons/coin", "icons/spark"]
            count: 15
            sparkSize: 76
            direction: -50
            spread: 170
            reach: 240
            fall: 380
            duration: 1.1
        }
    }

    Animator {
        id: barAnimator

        readonly property var scaleCurve: [[0, 1], [0.35, 1.15], [1, 1]]

        y: 150
        width: 170
        height: 44
        scale: Motion.play(swelling, scaleCurve, 1)

        AnimatorState { id: swelling; name: "React"; trigger: "reaction"; duration: 0.35 }

        ProgressBar {
            id: bar

            property real shown: value

            x: 22
            width: 148
            height: 44
            fillTone: Theme.gold
            fill.fillAmount: shown

            Behavior on shown { NumberAnimation { duration: 190 } }
        }
        Picture { x: -8; y: -5; width: 56; source: "icons/heart" }
    }
}

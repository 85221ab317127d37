import QtQuick
import Engine
import Kit
import "../../Scenes/Parts"

// The visitor's patience: five hearts that drain from the right. The last one beats.
Animator {
    id: hearts

    property string view: "RecipeHeartsAnimationHandler"
    property list<Item> heartsImages: [heart1.fill, heart2.fill, heart3.fill, heart4.fill, heart5.fill]
    readonly property real pitch: 68
    readonly property var beatCurve: [[0, 1], [0.15, 1.4], [0.3, 1.1], [0.45, 1.3], [0.8, 1]]

    property Component heartsFlight: Flight {
        id: flight

        property int count: 0

        duration: 1
        arrival: 0.7

        Repeater {
            model: flight.count

            Picture {
                required property int index
                readonly property real age: Motion.span(flight.progress, 0.05 * index, 0.68 + 0.05 * index)
                readonly property real travel: Math.pow(Motion.span(age, 0.25, 1), 2)
                readonly property point place: flight.along(travel, 90)
                readonly property var yCurve: [[0, 0], [0.3, 1], [1, 0]]
                readonly property var scaleCurve: [[0, 0.58], [0.25, 1], [1, 0.7]]

                x: place.x + (index - 2) * hearts.pitch * (1 - travel) - width / 2
                y: place.y + 36 * Motion.keys(age, yCurve) - width / 2
                width: 104
                source: "icons/heart"
                visible: age < 1
                scale: Motion.keys(age, scaleCurve)
            }
        }
    }

    component Heart: Picture {
        readonly property alias fill: fill

        width: 60
        source: "icons/heart-empty"

        Picture { id: fill; width: 60; source: "icons/heart" }
    }

    width: 4 * pitch + 60
    height: 60

    AnimatorState { id: beating; name: "Beat"; when: heart2.fill.fillAmount === 0 && heart1.fill.fillAmount > 0; loop: true; duration: 0.6 }

    Heart { id: heart1; scale: Motion.keys(beating.progress, hearts.beatCurve) }
    Heart { id: heart2; x: hearts.pitch }
    Heart { id: heart3; x: 2 * hearts.pitch }
    Heart { id: heart4; x: 3 * hearts.pitch }
    Heart { id: heart5; x: 4 * hearts.pitch }
}

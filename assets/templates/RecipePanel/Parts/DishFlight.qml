import QtQuick
import Engine
import Kit
import "../../Scenes/Parts"

// A served dish: it swells, and swings up into the recipes goal.
Flight {
    id: flight

    property alias picture: dish.source
    readonly property point place: along(Math.pow(Motion.span(progress, 0.3, arrival), 2), 110)

    duration: 0.85
    arrival: 0.8

    Item {
        readonly property var scaleCurve: [[0, 0.76], [0.25, 1], [0.4, 1], [0.8, 0.4], [1, 0]]

        x: flight.place.x
        y: flight.place.y
        scale: Motion.keys(flight.progress, scaleCurve)

        Picture { anchors.centerIn: parent; width: 440; source: "icons/glow" }
        Picture { id: dish; anchors.centerIn: parent; width: 290; height: 290; rotation: 10 * Motion.wave(flight.progress, 1) }
    }
}

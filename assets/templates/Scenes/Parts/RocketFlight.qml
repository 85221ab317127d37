import QtQuick
import Engine
import Kit

// The loyalty booster: it shudders, shoots up to the orders and bursts into hearts.
Flight {
    id: flight

    readonly property point place: along(Math.pow(Motion.span(progress, 0.12, arrival), 2), -90)
    readonly property bool hasArrived: progress >= arrival

    duration: 1.4
    arrival: 0.55
    onHasArrivedChanged: hearts.burst()

    Item {
        x: flight.place.x + 6 * Motion.wave(Motion.span(flight.progress, 0, 0.15), 4)
        y: flight.place.y

        Sparks { loops: !flight.hasArrived; pictures: ["icons/heart", "icons/puff"]; direction: 180; spread: 50; reach: 340; duration: 0.35 }
        Picture {
            readonly property var rotationCurve: [[0, 0], [0.12, -45], [0.55, -20]]
            readonly property var scaleCurve: [[0, 0.64], [0.12, 1]]

            anchors.centerIn: parent
            width: 200
            source: "boosters/max-loyalty"
            visible: !flight.hasArrived
            rotation: Motion.keys(flight.progress, rotationCurve)
            scale: Motion.keys(flight.progress, scaleCurve)
        }
        Sparks { id: hearts; pictures: ["icons/heart", "icons/heart", "icons/spark"]; count: 18; sparkSize: 96; reach: 420 }
    }
}

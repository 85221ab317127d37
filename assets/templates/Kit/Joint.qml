import QtQuick
import Engine

// A piece of a cut-out figure, which turns about its `pivot`. On the figure's right side it is the left piece
// mirrored, with the same `place` and `angle`.
Picture {
    id: joint

    // Its top left corner and its pivot, both in the figure, which is its parent.
    property point place
    property point pivot
    property real angle: 0
    property real lift: 0

    x: mirrored ? parent.width - place.x - width : place.x
    y: place.y - lift
    transform: Rotation {
        origin.x: (joint.mirrored ? joint.parent.width - joint.pivot.x : joint.pivot.x) - joint.x
        origin.y: joint.pivot.y - joint.place.y
        angle: joint.mirrored ? -joint.angle : joint.angle
    }
}

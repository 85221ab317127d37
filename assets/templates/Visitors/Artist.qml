import QtQuick
import "Parts"

// Paints the air.
Visitor {
    character: "artist"
    seed: 6
    habitLeftArm: 70 * habit.weight + 28 * habit.swing(2)
    habitHead: 5 * habit.weight + 3 * habit.swing(2)
}

import QtQuick
import "Parts"

// Looks about, and points at what there is to see.
Visitor {
    character: "tourist"
    seed: 4
    habitLeftArm: 80 * Math.max(0, habit.swing(1))
    habitRightArm: 80 * Math.max(0, -habit.swing(1))
    habitHead: -8 * habit.swing(1)
    habitSmiles: false
}

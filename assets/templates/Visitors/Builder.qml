import QtQuick
import "Parts"

// Has a good stretch.
Visitor {
    character: "builder"
    seed: 2
    habitLeftArm: 100 * habit.weight
    habitRightArm: habitLeftArm
    habitHead: 7 * habit.swing(1)
}

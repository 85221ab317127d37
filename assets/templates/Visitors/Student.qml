import QtQuick
import "Parts"

// Dances to a tune that nobody else hears.
Visitor {
    character: "student"
    seed: 3
    habitLeftArm: 40 * habit.weight + 30 * habit.swing(3)
    habitRightArm: 40 * habit.weight - 30 * habit.swing(3)
    habitHead: 8 * habit.swing(3)
    habitHop: 14 * Math.abs(habit.swing(3))
}

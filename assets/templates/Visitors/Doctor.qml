import QtQuick
import "Parts"

// Taps a foot: there are patients waiting.
Visitor {
    character: "doctor"
    seed: 5
    habitStep: 10 * Math.abs(habit.swing(4))
    habitHead: 6 * habit.weight
    habitSmiles: false
}

import QtQuick
import "Parts"

// Waves to the player.
Visitor {
    character: "granny"
    seed: 1
    habitRightArm: 88 * habit.weight + 16 * habit.swing(4)
    habitHead: -6 * habit.weight
}

import QtQuick
import "Parts"

BoosterTutorial {
    view: "UndoTutorialView"
    booster: "boosters/undo"
    teacher.text: "Try to use booster\nto Undo the last move."
}

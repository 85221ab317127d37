import QtQuick
import "Parts"

BoosterTutorial {
    view: "WildTutorialView"
    booster: "boosters/wild"
    teacher.text: "WILD Booster replaces any ingredient."
}

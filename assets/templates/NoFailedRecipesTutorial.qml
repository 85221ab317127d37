import QtQuick
import "Parts"

Tutorial {
    readonly property Item background: background

    view: "NoFailedRecipesTutorialView"
    teacher.text: "Don't fail a single dish\nto complete the level."
    teacher.roomy: true
    drop: 840

    Spotlight { id: background; x: 640; y: 60; width: 220; height: 120; arrowSide: 1 }
}

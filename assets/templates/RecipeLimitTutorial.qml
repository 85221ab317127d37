import QtQuick
import "Parts"

Tutorial {
    readonly property Item background: background

    view: "RecipeLimitTutorialView"
    teacher.text: "You have a limited amount\nof dishes to complete the level."
    teacher.roomy: true

    Spotlight { id: background; x: 640; y: 60; width: 220; height: 120; arrowSide: 1 }
}

import QtQuick
import Kit
import "Parts"

Tutorial {
    id: tutorial

    readonly property Component overlayDarknessPrefab: Rectangle {
        width: tutorial.width
        height: tutorial.height
        color: Theme.dim
    }

    view: "SpeedScaleTutorialView"
    teacher.text: "Add ingredients fast\nto fill the Speed Scale."
    teacher.roomy: true
    teacher.inset: 130
    drop: 720
}

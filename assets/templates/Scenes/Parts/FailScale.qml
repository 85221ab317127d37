import QtQuick
import Engine
import Kit

// A slot for each mistake that the level allows, and beside them the star that the first mistake breaks.
Item {
    id: failScale

    property string view: "FailScaleLimitView"
    property Item itemsParent: slots
    property Item backgroundImage: background
    property Item starDestroyAnimator: star
    property Component viewPrefab: FailSlot {}

    width: 720
    height: 100

    Panel { id: background; anchors.centerIn: parent; width: slots.width + 44; height: 100; radius: 50 }
    Row {
        id: slots

        anchors.centerIn: parent
        spacing: 16

        // As many as a level may allow, made with the board and hidden until a level asks for them.
        Repeater { model: 6; FailSlot { visible: false } }
    }

    Animator {
        id: star

        property bool isLost: false

        x: background.x - 98
        y: 5
        width: 90
        height: 90
        visible: isLost || restoring.active
        onIsLostChanged: play(isLost ? "Break" : "Restore")

        AnimatorState { id: breaking; name: "Break"; duration: 0.9 }
        AnimatorState { id: restoring; name: "Restore"; duration: 0.9; next: "Rest"; onEntered: sparks.burst() }
        AnimatorState { name: "Rest" }

        Picture {
            readonly property var breakingCurve: [[0, 0], [0.15, 1.5], [0.45, 1.5], [0.55, 1.7], [1, 1]]
            readonly property var restoringCurve: [[0, 1], [0.25, 1.6], [0.7, 1.4], [1, 0]]

            anchors.fill: parent
            sharpness: 1.5
            source: breaking.progress > 0.45 ? "icons/star-broken" : "icons/star"
            rotation: 14 * Motion.wave(Motion.span(breaking.progress, 0.15, 0.45), 3)
            scale: Motion.play(breaking, breakingCurve, 1) * Motion.play(restoring, restoringCurve, 1)
        }
        Sparks { id: sparks; anchors.centerIn: parent; reach: 140 }
    }
}

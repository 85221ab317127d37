import QtQuick
import Engine
import Kit

// A small limit: a plate with its picture, and room for a figure to the right.
Panel {
    property alias picture: icon.source
    property Item icon: icon

    width: 140
    height: 140
    radius: 60

    Well { x: 18; y: 18; width: 104; height: 104; radius: 52 }
    Picture {
        id: icon

        readonly property var scaleCurve: [[0, 1], [0.3, 1.35], [1, 1]]

        x: 18
        y: 18
        width: 104
        scale: Motion.play(landing, scaleCurve, 1)
        onVisibleChanged: if (visible) animator.play("Land")
    }
    Animator {
        id: animator

        AnimatorState { id: landing; name: "Land"; duration: 0.35 }
    }
}

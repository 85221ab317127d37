import QtQuick
import Kit

// A socket, the star that drops into it if it was earned, and what it is earned for.
Item {
    id: star

    property string view: "GameWinStarView"
    property Item starFront: front
    property Item activeLabel: activeLabel
    property Item inactiveLabel: inactiveLabel
    property string caption
    property real size: 220
    property real tilt: 0
    // In seconds after the popup opens, in step with its sound.
    property real landing
    readonly property real fallTime: 0.2

    width: size
    height: size

    Animator {
        initial: "Waiting"

        AnimatorState { id: waiting; name: "Waiting"; duration: star.landing - star.fallTime; next: "Falling" }
        AnimatorState { id: falling; name: "Falling"; duration: star.fallTime; next: "Landed" }
        AnimatorState { id: landed; name: "Landed"; duration: 0.45; onActiveChanged: if (active && front.visible) sparks.burst() }
    }

    Picture { width: star.size; rotation: star.tilt; source: "icons/star-empty" }
    Item {
        id: front

        anchors.fill: parent
        visible: false

        Picture {
            anchors.centerIn: parent
            width: star.size * 1.7
            source: "icons/rays"
            scale: Motion.settle(landed.progress)
        }
        Picture {
            readonly property var opacityCurve: [[0, 0], [0.5, 1]]
            readonly property var scaleCurve: [[0, 0.85], [0.35, 1.18], [0.7, 0.96], [1, 1]]

            width: star.size
            source: "icons/star"
            opacity: waiting.active ? 0 : Motion.play(falling, opacityCurve, 1)
            rotation: star.tilt - (falling.active ? 70 * (1 - falling.progress) : 0)
            scale: falling.active ? 3 - 2.15 * falling.progress ** 2
                                  : Motion.play(landed, scaleCurve, 1)
        }
    }
    Sparks { id: sparks; anchors.centerIn: parent; reach: 260; sparkSize: 70; duration: 0.8 }

    InkLabel {
        id: activeLabel

        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
        size: 42
        text: star.caption
        visible: false
    }
    InkLabel { id: inactiveLabel; anchors.fill: activeLabel; size: 42; color: Theme.faintInk; text: star.caption }
}

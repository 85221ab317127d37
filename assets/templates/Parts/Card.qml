import QtQuick
import Engine
import Kit

// What every card has: its size, a shadow, and the hand that shows a newcomer which way to swipe.
Item {
    id: card

    default property alias face: faceRoot.data
    property Item recipesIngredientFlyTarget: card
    property Item bottomIngredientFlyTarget: card
    property Item fingerHintAnimator: hint

    width: 460
    height: 600

    Item { id: faceRoot; anchors.fill: parent }

    Animator {
        id: hint

        readonly property real way: down.active ? 1 : -1
        readonly property real progress: up.progress + down.progress
        readonly property var opacityCurve: [[0, 0], [0.15, 1], [0.75, 1], [1, 0]]

        x: card.width * 0.72
        y: card.height / 2
        visible: false
        opacity: Motion.keys(progress, opacityCurve)

        AnimatorState { id: up; name: "SwipeTop"; trigger: "SwipeTop"; duration: 0.95 }
        AnimatorState { id: down; name: "SwipeDown"; trigger: "SwipeDown"; duration: 0.95 }

        Picture {
            x: 150
            y: hint.way * 90 * hint.progress - height / 2
            width: 130
            source: "icons/arrow"
            rotation: down.active ? 180 : 0
        }
        Picture {
            readonly property var yCurve: [[0.15, -120], [0.8, 170]]

            x: -78
            y: hint.way * Motion.keys(hint.progress, yCurve) - 60
            width: 200
            source: "icons/hand"
        }
    }
}

import QtQuick
import Engine
import Kit

// A speech bubble with a mission's reward, and its condition on a band across the top.
Animator {
    id: board

    property string view: "HintTableView"
    property Item rewardAmount: amount
    property Item conditionSubTitle: condition
    property Item rewardImage: reward
    property Item animator: board
    property bool isTimed: false

    width: 224
    height: 160
    visible: false

    AnimatorState { id: showing; name: "Show"; trigger: "Show"; duration: 0.4 }
    AnimatorState { id: losing; name: "Lose"; trigger: "Lose"; duration: 2 }
    AnimatorState { id: winning; name: "Win"; trigger: "Win"; duration: 1.1; onEntered: sparks.burst() }

    Item {
        readonly property var losingCurve: [[0.8, 1], [0.87, 1.1], [1, 0]]
        readonly property var winningCurve: [[0, 1], [0.2, 1.15], [0.8, 1.1], [1, 0]]

        width: board.width
        height: board.height
        transformOrigin: Item.Bottom
        rotation: 9 * Motion.wave(Motion.span(losing.progress, 0.4, 0.7), 3)
        scale: showing.active ? Motion.spring(showing.progress)
             : losing.active ? Motion.keys(losing.progress, losingCurve)
             : Motion.keys(winning.progress, winningCurve)

        Plate { width: board.width; height: 132 }
        Picture { x: (board.width - width) / 2; y: 117; source: "bubbles/tail" }
        InkLabel { id: amount; x: 106; y: 30; width: 100; height: 80; size: 58; text: "50" }

        Plate {
            x: -10
            y: -40
            width: board.width + 20
            height: 62
            radius: 24
            outline: 6
            visible: condition.visible
            tone: board.isTimed ? Theme.teal : Theme.red
        }
        Label { id: condition; x: 0; y: -40; width: board.width; height: 60; size: 36; text: "1ST TRY WIN" }

        Picture {
            x: 156
            y: 84
            width: 88
            z: 1
            source: losing.active ? "icons/cross" : "icons/check"
            scale: Motion.spring(Motion.span(losing.progress, 0.3, 0.45) + Motion.span(winning.progress, 0.05, 0.35))
        }
    }

    // Outside the bubble, which is gone by the time that a won reward flies.
    Item {
        readonly property var scaleCurve: [[0, 1], [0.25, 1.5], [0.6, 1.3]]

        x: 14
        y: 24
        width: 92
        height: 92
        scale: showing.active ? Motion.spring(Motion.span(showing.progress, 0.3, 1))
             : losing.active ? 1 - Motion.span(losing.progress, 0.8, 0.92)
             : Motion.keys(winning.progress, scaleCurve)

        Picture { id: reward; width: 92; height: 92; source: "icons/coin"; sharpness: 1.3 }
    }
    Sparks { id: sparks; anchors.centerIn: parent; count: 12; duration: 0.8 }
}

import QtQuick
import Engine
import Kit

// One goal: its picture, and a bar with how much of it the player has.
Item {
    id: goal

    property string view: "GoalCollectView"
    property alias picture: iconGoal.source
    // For a goal that nothing flies into.
    property bool reactsToCount: false
    property Item amounts: amounts
    property Item progress: progress
    property Item icon: icon
    property Item iconGoal: iconGoal
    property Item iconCompleted: iconCompleted

    width: 270
    height: 116

    ProgressBar {
        id: progress

        property real shown: value

        x: 112
        y: (goal.height - height) / 2
        width: goal.width - x
        height: 68
        fill.fillAmount: shown

        Behavior on shown { NumberAnimation { duration: 350; easing.type: Easing.OutCubic } }

        Label {
            id: amounts

            property int currentAmount: 0
            property int totalAmount: 5
            readonly property var scaleCurve: [[0, 1], [0.35, 1.35], [1, 1]]

            anchors.centerIn: parent
            width: parent.width - 24
            size: 46
            text: currentAmount + "/" + totalAmount
            scale: Motion.play(counting, scaleCurve, 1)
            onCurrentAmountChanged: {
                counter.play("Count")
                if (goal.reactsToCount)
                    icon.play("React")
            }
        }
        Animator {
            id: counter

            AnimatorState { id: counting; name: "Count"; duration: 0.3 }
        }
    }

    Animator {
        id: icon

        width: 108
        height: 108
        y: (goal.height - height) / 2

        AnimatorState { id: reacting; name: "React"; trigger: "reaction"; duration: 0.35; onEntered: sparks.burst() }
        AnimatorState { id: finishing; name: "Finish"; trigger: "finish"; duration: 0.7; onEntered: sparks.burst() }

        Well { anchors.fill: parent; radius: width / 2 }
        Picture {
            id: iconGoal

            readonly property var reactingCurve: [[0, 1], [0.3, 1.35], [0.7, 0.92], [1, 1]]
            readonly property var finishingCurve: [[0, 1], [0.25, 1.6], [0.6, 1.3], [1, 1]]

            anchors.fill: parent
            scale: Motion.play(reacting, reactingCurve, 1) * Motion.play(finishing, finishingCurve, 1)
            rotation: 14 * Motion.wave(finishing.progress, 2)
            onVisibleChanged: if (visible) icon.play("React")
        }
        Sparks { id: sparks; anchors.centerIn: parent; count: finishing.active ? 14 : 7; reach: finishing.active ? 190 : 110; sparkSize: 48 }
    }

    Animator {
        id: iconCompleted

        x: 62
        y: 62
        width: 60
        height: 60
        visible: false
        initial: "Appear"
        restartOnShow: true
        onVisibleChanged: if (visible) icon.play("Finish")

        AnimatorState { id: appearing; name: "Appear"; duration: 0.35 }

        Picture { anchors.fill: parent; source: "icons/check"; scale: Motion.spring(appearing.progress) }
    }
}

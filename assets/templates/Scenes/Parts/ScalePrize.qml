import QtQuick
import Engine
import Kit

// A reward on the speed scale. When it is collected it leaps off the bar, and leaves its picture ticked.
Animator {
    id: prize

    property string rewardId
    property bool isCollected: false
    readonly property string picture: rewardId === "" ? ""
        : ({ "ST": "icons/star", "CO": "icons/coin", "card/wild": "boosters/wild" })[rewardId] ?? "icons/gift"

    height: width

    AnimatorState {
        id: collecting

        name: "Collect"
        trigger: "Collect"
        duration: 1
        next: "Rest"
        onEntered: {
            // The next scale may bring another reward while this one is still in the air.
            leaping.source = prize.picture
            prize.isCollected = prize.picture !== ""
            sparks.burst()
        }
    }
    AnimatorState { name: "Rest" }

    Picture { anchors.fill: parent; source: prize.picture }
    Picture {
        x: prize.width - 46
        y: prize.height - 46
        width: 52
        source: "icons/check"
        visible: prize.isCollected
        scale: collecting.active ? Motion.spring(Motion.span(collecting.progress, 0.5, 0.9)) : 1
    }
    Item {
        readonly property var scaleCurve: [[0, 0.5], [0.2, 1.1], [0.7, 1], [1, 0]]

        x: prize.width / 2 + 14 * Motion.settle(collecting.progress)
        y: prize.height / 2 - 130 * Motion.settle(collecting.progress)
        visible: collecting.active
        scale: Motion.keys(collecting.progress, scaleCurve)

        Picture { anchors.centerIn: parent; width: 340; source: "icons/glow" }
        Picture { id: leaping; anchors.centerIn: parent; width: 180; height: 180; rotation: 360 * Motion.settle(collecting.progress) }
    }
    Sparks { id: sparks; anchors.centerIn: parent; reach: 170 }
}

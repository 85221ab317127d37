import QtQuick
import Engine
import Kit

// The point from which rewards fly to their counters.
Item {
    id: origin

    property string view: "FlyRewardsAnimationHandler"
    property Item rewardsContainer: origin
    property Component rewardPrefab: Icon { picture: "icons/star" }
    property Component hammerPrefab: Icon { picture: "icons/hammer" }
    property Component coinsPrefab: Icon { picture: "icons/coin" }

    // Bursts forth large, and shrinks and swings a little on its straight way.
    component Icon: Animator {
        id: icon

        property string view: "FlyReward"
        property alias picture: image.source
        property Item image: image
        property Item animator: icon

        width: 190
        height: 190

        AnimatorState { id: flying; name: "Fly"; trigger: "Fly"; duration: 1.5; onEntered: sparks.burst() }

        Item {
            readonly property var xCurve: [[0, 0], [0.3, -1], [0.66, 0]]
            readonly property var scaleCurve: [[0, 0], [0.12, 1.2], [0.22, 1], [0.5, 0.9], [1, 0.5]]

            width: icon.width
            height: icon.height
            x: 110 * Motion.keys(flying.progress, xCurve)
            visible: flying.active
            scale: Motion.keys(flying.progress, scaleCurve)

            Picture { anchors.centerIn: parent; width: 340; source: "icons/glow" }
            Picture { id: image; anchors.fill: parent; rotation: 12 * Motion.wave(flying.progress, 2) }
        }
        Sparks { id: sparks; anchors.centerIn: parent; reach: 240 }
    }
}

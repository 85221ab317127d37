import QtQuick
import Kit
import "Parts"

Popup {
    id: popup

    view: "CongratsWorldPopupView"
    property Item continueButton: proceed
    property Item animator: animator
    property Item containerRewards: mouth
    property Component rewardPrefab: WorldReward {}
    property var rewardPositions: Array.from({ length: layouts.count }, (_, index) => layouts.itemAt(index))
    readonly property bool isChestOpen: flying.active || leaving.active

    Animator {
        id: animator

        AnimatorState { id: rattling; name: "Rattling"; trigger: "Open"; duration: 1; next: "RewardsFly" }
        AnimatorState { id: flying; name: "RewardsFly"; duration: 0.5; onEntered: treasure.burst() }
        AnimatorState { id: leaving; name: "Leaving"; trigger: "Close"; duration: 0.2 }
    }

    Item {
        anchors.centerIn: parent
        width: 1080
        height: 1600

        Picture {
            anchors.centerIn: chest
            width: 940
            source: "icons/rays"
            visible: popup.isChestOpen
            scale: flying.active ? Motion.settle(flying.progress) : 1
        }
        Ribbon { anchors.horizontalCenter: parent.horizontalCenter; width: 980; tone: Theme.purple; text: "Congratulations!" }
        Label { y: 200; width: parent.width; size: 60; text: "Your guests left you a thank-you gift" }
        Picture {
            id: chest

            readonly property var scaleCurve: [[0, 0.88], [0.3, 1.14], [1, 1]]

            anchors.horizontalCenter: parent.horizontalCenter
            y: 780
            width: 500
            source: popup.isChestOpen ? "icons/chest-open" : "icons/chest"
            transformOrigin: Item.Bottom
            rotation: 7 * rattling.progress * Motion.wave(rattling.progress, 6)
            scale: flying.active ? Motion.keys(flying.progress, scaleCurve) : 1 - 0.12 * rattling.progress
        }
        Sparks { anchors.centerIn: chest; loops: flying.active; count: 7; reach: 380; duration: 2 }
        Sparks {
            id: treasure

            anchors.centerIn: chest
            pictures: ["icons/coin", "icons/star", "icons/spark"]
            count: 24
            sparkSize: 90
            reach: 720
            fall: 600
            spread: 170
            duration: 1.3
        }
        Item { id: mouth; anchors.centerIn: chest }
        Repeater {
            id: layouts

            model: 4

            // A row of `amount` places.
            Item {
                id: layout

                required property int index
                readonly property int amount: index + 1
                readonly property var points: Array.from({ length: places.count }, (_, place) => places.itemAt(place))

                Repeater {
                    id: places

                    model: layout.amount

                    Item { required property int index; x: 540 + (index - layout.index / 2) * Math.min(320, 1060 / layout.amount); y: 520 }
                }
            }
        }
        Button {
            id: proceed

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            text: "Continue"
            scale: leaving.active ? 1 - leaving.progress : Motion.spring(flying.progress)
        }
    }
}

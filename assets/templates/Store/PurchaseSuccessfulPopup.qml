import QtQuick
import Kit
import "Parts"

Popup {
    view: "PurchaseSuccessfulPopupView"
    property Item continueButton: ok
    property Item animator: animator
    property Item coinsText: coins
    property list<Item> icons: [twinkles]
    property Item rewardItemContainer: rewards
    property Item rewardElements: elements
    property Component itemPrefab: RewardItem {}
    property var rewardPositions: Array.from({ length: layouts.count }, (_, index) => layouts.itemAt(index))

    Animator {
        id: animator

        AnimatorState { id: collecting; name: "Collect"; trigger: "Close"; duration: 0.585 }
    }

    PopupFrame {
        id: frame

        title: "Thank you!"
        titleTone: Theme.green
        closable: false

        Well {
            width: frame.innerWidth
            height: 800

            // The heap of coins hangs below this point: 575 down when it is alone, and higher when icons follow.
            Item {
                x: parent.width / 2
                y: -205

                Item {
                    id: elements

                    readonly property var scaleCurve: [[0, 1], [0.3, 1.12], [1, 0]]

                    y: 385
                    scale: Motion.play(collecting, scaleCurve, 1)

                    Picture { anchors.centerIn: parent; width: 520; source: "icons/rays" }
                    Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -20; width: 340; source: "bundles/coins-4" }
                    Label { id: coins; x: -300; y: 90; width: 600; size: 100; color: Theme.gold[0] }
                    Sparks { id: twinkles; loops: true; count: 6; reach: 260; duration: 1.6 }
                    Item { id: rewards }
                    Repeater {
                        id: layouts

                        model: 8

                        RewardLayout { required property int index; amount: index + 1 }
                    }
                }
            }
        }
        Button {
            id: ok

            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
            tapSound: false
        }
    }
}

import QtQuick
import Kit

Popup {
    view: "MoreLivesPopupView"
    property Item closeButton: frame.closeButton
    property Item buyButton: buy
    property Item fullLivesPrice: buy.label
    property Item heartsAmount: lives
    property Item timerText: timer

    closing.duration: 0.384

    Animator {
        initial: "Beating"

        AnimatorState { id: beating; name: "Beating"; duration: 1.4; loop: true }
    }

    PopupFrame {
        id: frame

        title: "More lives"
        closeButton.tapSound: false

        Well {
            width: frame.innerWidth
            height: 380

            Picture { anchors.centerIn: parent; width: 370; source: "icons/rays"; tint: "white" }
            Picture {
                readonly property var scaleCurve: [[0, 1], [0.1, 1.07], [0.2, 1], [0.3, 1.05], [0.45, 1]]

                anchors.centerIn: parent
                width: 330
                source: "icons/life"
                scale: Motion.keys(beating.progress, scaleCurve)

                Label { id: lives; anchors.centerIn: parent; anchors.verticalCenterOffset: 28; size: 124; text: "2" }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 28

            InkLabel { height: 104; text: "Next life:" }
            Counter {
                width: 310
                height: 104
                picture: "icons/clock"
                label.visible: false

                InkLabel { id: timer; anchors.fill: parent.label; size: 56; text: "12:34" }
            }
        }
        Button {
            id: buy

            anchors.horizontalCenter: parent.horizontalCenter
            width: 620
            text: "Refill <sprite index=0>  400"
        }
    }
}

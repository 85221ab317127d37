import QtQuick
import Kit
import "../../Parts"

Popup {
    view: "LevelWinPopupView"
    property alias hard: frame.hard
    property Item okButton: okButton
    property Item closeButton: frame.closeButton
    property Item rewardItemsTransform: rewards.row
    property Component rewardPrefab: Reward { delay: 0.6 }
    property Item starGoals: starGoals
    property Item starNoFails: starNoFails
    property Item starScale: starScale

    LevelFrame {
        id: frame

        title: "YOU WIN!"
        chefMood: "cheering"

        Item {
            z: 1
            width: frame.innerWidth
            height: 370

            WinStar { id: starGoals; x: 6; y: 80; tilt: -12; landing: 0.25; caption: "Goals" }
            WinStar { id: starScale; x: parent.width - width - 6; y: 80; tilt: 12; landing: 0.416; caption: "Speed" }
            WinStar { id: starNoFails; x: (parent.width - width) / 2; size: 300; landing: 0.33; caption: "No mistakes" }
        }
        InkLabel { width: frame.innerWidth; size: 56; text: "Rewards" }
        Tray { id: rewards }
        Button {
            id: okButton

            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
        }
    }
    Confetti {}
}

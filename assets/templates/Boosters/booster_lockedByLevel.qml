import QtQuick
import Kit
import "Parts"

BoosterTile {
    view: "BoosterPreLevelLockedButtonView"
    property Item unlockLevelLabel: unlockLevel.label
    property Item hintRoot: hint
    property Item hintLabel: hintLabel

    tone: Theme.grey

    Picture { anchors { centerIn: parent; verticalCenterOffset: -6 } width: 104; source: "icons/lock" }
    Badge {
        id: unlockLevel

        anchors.horizontalCenter: parent.horizontalCenter
        y: 132
        width: 110
        height: 62
        tone: Theme.wood
        text: "11"
    }

    Animator {
        id: hint

        anchors { bottom: parent.top; bottomMargin: 14; horizontalCenter: parent.horizontalCenter }
        width: 270
        height: 104
        initial: "Popping"
        restartOnShow: true
        transformOrigin: Item.Bottom
        scale: Motion.spring(popping.progress)

        AnimatorState { id: popping; name: "Popping"; duration: 0.2 }

        Plate {
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom; verticalCenterOffset: -6 }
            width: 44
            height: 44
            radius: 8
            rotation: 45
            tone: [Theme.ink, Theme.ink]
        }
        Plate { anchors.fill: parent; tone: Theme.teal }
        Label { id: hintLabel; anchors.fill: parent; text: "Level 11" }
    }
}

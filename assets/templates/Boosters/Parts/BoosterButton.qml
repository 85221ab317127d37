import QtQuick
import Kit

// A booster to choose. It turns green, with a hop, when it is chosen.
BoosterTile {
    id: booster

    view: "BoosterPreLevelButtonView"
    property alias picture: icon.source
    // For the popup that sells it.
    property string title
    property string description

    property Item activeBackground: activeBackground
    property Item badgeNew: badgeNew
    property Item badgeRecommended: badgeRecommended
    property Item textOnIcon: textOnIcon
    property Item boosterAmountRoot: amount
    property Item boosterAmountLabel: amountLabel
    property Item boosterAmountSelected: selectedMark
    property Item boosterAmountPlusIcon: plus
    property Item boosterAmountInfinitiveIcon: infinity
    property Item timerRoot: timer
    property Item timerLabel: timer.label

    tapSound: false

    Animator {
        AnimatorState { id: hop; name: "Chosen"; when: activeBackground.visible; duration: 0.3 }
        AnimatorState { name: "Rest"; when: !activeBackground.visible }
    }
    Plate {
        id: activeBackground

        width: parent.width
        height: parent.height + Theme.outline
        radius: booster.selectButton.radius
        gloss: 0.33
        tone: Theme.green
        visible: false
    }
    Picture {
        id: icon

        readonly property var scaleCurve: [[0, 1], [0.4, 1.3], [1, 1]]

        anchors.centerIn: parent
        width: 128
        scale: Motion.play(hop, scaleCurve, 1)
    }
    Label { id: textOnIcon; anchors.centerIn: parent; size: Theme.largeText }

    Plate {
        id: amount

        x: 112
        y: 124
        width: 74
        height: 74
        radius: 37
        outline: 6
        tone: Theme.red

        Label { id: amountLabel; anchors { fill: parent; margins: 6 } size: 44; text: "3" }
        Picture { id: infinity; anchors.centerIn: parent; width: 60; source: "icons/infinity"; visible: false }
        Plate {
            id: plus

            anchors.fill: parent
            radius: parent.radius
            outline: parent.outline
            tone: Theme.green
            visible: false

            Picture { anchors.centerIn: parent; width: 46; source: "icons/plus" }
        }
        Picture { id: selectedMark; anchors.centerIn: parent; width: 84; source: "icons/check"; visible: false }
    }

    // One tag at a time stands on top: the later covers the earlier.
    component Tag: Badge {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -28
        width: 140
        height: 56
        label.size: 36
        visible: false
    }
    Tag { id: badgeRecommended; tone: Theme.gold; text: "BEST" }
    Tag { id: badgeNew; text: "NEW" }
    Tag { id: timer; tone: Theme.teal }
}

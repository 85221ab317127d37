import QtQuick
import Engine
import Kit

// A dish in the lobby's strip: a grey shape until its level is reached.
Pressable {
    id: dish

    property string view: "RecipeLobbyView"
    property Item clickButton: dish
    property Item recipeIcon: icon
    property Item lvlText: level
    property Item greenCircleParent: joint
    property Item animator: animator
    readonly property bool isNew: revealing.active || fresh.active
    readonly property bool isOpen: opened.active || fresh.active || revealing.progress > 0.3

    width: 190
    height: 206

    Animator {
        id: animator

        AnimatorState { id: opened; name: "Opened" }
        AnimatorState { id: revealing; name: "Revealing"; trigger: "transition"; duration: 0.7; next: "Fresh" }
        AnimatorState { id: fresh; name: "Fresh" }
    }

    Picture { anchors.centerIn: icon; width: 186; source: "icons/rays"; visible: dish.isNew && dish.isOpen }
    Picture {
        id: icon

        readonly property var scaleCurve: [[0, 1], [0.3, 0.7], [0.6, 1.25], [1, 1]]

        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        width: 118
        source: "dishes/burger"
        greyness: dish.isOpen ? 0 : 1
        scale: dish.pressed ? 0.92 : Motion.play(revealing, scaleCurve, 1)
    }
    Picture { x: 126; y: 20; width: 50; source: "icons/lock"; visible: !dish.isOpen }
    Badge {
        x: 84
        y: 22
        height: 50
        outline: 5
        rotation: 12
        label.size: 36
        text: "New"
        tone: Theme.purple
        visible: dish.isNew && dish.isOpen
    }
    Label { id: level; y: 118; width: dish.width; size: 36; text: "Lvl 12" }
    Item {
        id: joint

        x: dish.width / 2
        y: 180

        Plate { x: -21; y: -21; width: 42; height: 42; radius: 21; outline: 5; tone: dish.isOpen ? Theme.green : Theme.grey }
    }
    Sparks { id: sparks; anchors.centerIn: icon; reach: 110; sparkSize: 46 }

    onIsOpenChanged: if (revealing.active) sparks.burst()
}

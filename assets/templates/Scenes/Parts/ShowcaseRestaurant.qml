import QtQuick
import Engine
import Kit

// The end of the lobby's strip: the next restaurant, which lights up when only upgrades stand in the way, and which
// waits on a clock after the last restaurant of all.
Pressable {
    id: block

    property string view: "DishesFinalBlock"
    property Item clickButton: block
    property Item animator: animator
    property bool isComingSoon: false

    height: 206

    Animator {
        id: animator

        AnimatorState { id: beckoning; name: "Beckoning"; trigger: "transition"; duration: 1.6; loop: true; onEntered: sparks.burst() }
    }

    Picture { anchors.centerIn: house; width: 260; source: "icons/glow"; visible: beckoning.active }
    Picture {
        id: house

        readonly property var scaleCurve: [[0, 1], [0.1, 0.92], [0.22, 1.06], [0.36, 1]]

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 190
        source: "icons/restaurant"
        transformOrigin: Item.Bottom
        scale: block.pressed ? 0.94 : Motion.play(beckoning, scaleCurve, 1)

        Picture {
            x: 140
            y: 10
            width: 66
            source: beckoning.active ? "icons/hammer" : block.isComingSoon ? "icons/clock" : "icons/lock"
        }
    }
    Sparks { id: sparks; anchors.centerIn: house; reach: 140 }
}

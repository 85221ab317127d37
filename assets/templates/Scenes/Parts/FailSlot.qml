import QtQuick
import Engine
import Kit

// One allowed mistake: empty, crossed out, or under the shield.
Animator {
    id: slot

    property string view: "FailScaleLimitItemView"
    property bool isChecked: false
    property bool isProtected: false

    width: 68
    height: 68
    onIsCheckedChanged: play(isChecked ? "Stamp" : "Wipe")
    onIsProtectedChanged: shield.play(isProtected ? "Raise" : "Destruction")

    AnimatorState { id: stamping; name: "Stamp"; duration: 0.35 }
    AnimatorState { id: wiping; name: "Wipe"; duration: 0.3 }

    Plate { anchors.fill: parent; radius: 34; outline: 5; tone: ["#dcc39c", "#e8d3b0"] }
    Picture {
        readonly property var stampingCurve: [[0, 3], [0.55, 0.85], [1, 1]]
        readonly property var wipingCurve: [[0, 1], [0.3, 1.3], [1, 0]]

        anchors.centerIn: parent
        width: 62
        source: "icons/cross"
        scale: slot.isChecked ? Motion.keys(stamping.progress, stampingCurve) : Motion.play(wiping, wipingCurve, 0)
        opacity: slot.isChecked ? Motion.span(stamping.progress, 0, 0.25) : 1
    }

    Animator {
        id: shield

        anchors.fill: parent

        AnimatorState { id: raising; name: "Raise"; duration: 0.4 }
        AnimatorState { id: bursting; name: "Destruction"; duration: 0.6; next: "Gone"; onEntered: shards.burst() }
        AnimatorState { name: "Gone" }

        Picture {
            anchors.centerIn: parent
            width: 104
            source: "icons/shield"
            visible: slot.isProtected || bursting.active
            scale: bursting.active ? 1 + 1.2 * Motion.settle(bursting.progress) : Motion.spring(raising.progress)
            rotation: 12 * Motion.wave(bursting.progress, 3)
            opacity: 1 - Motion.span(bursting.progress, 0.4, 1)
        }
        Sparks { id: shards; anchors.centerIn: parent; pictures: ["blockers/ice-shard"]; sparkSize: 48; reach: 170; fall: 90 }
    }
}

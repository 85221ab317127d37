import QtQuick
import Engine
import Kit

// An island with its restaurant, and the sea route to the island above.
Item {
    id: card

    property string view: "WorldPreviewItemView"
    property Item previewImage: preview
    property Item comingSoonImage: buildingSite
    property Item hint: hint
    property Item nameWorld: banner.label
    property Item pressButton: press
    property Item animator: animator

    // Islands lie to the left and to the right in turn.
    readonly property int side: Positioner.index % 2 === 0 ? -1 : 1
    readonly property real openness: open.active || completed.active || completing.active ? 1 : Motion.span(unlocking.progress, 0.45, 0.65)
    readonly property real stamped: completed.active ? 1 : Motion.span(completing.progress, 0.5, 0.75)
    readonly property bool isStruck: completing.progress > 0.75 || unlocking.progress > 0.45

    onIsStruckChanged: if (isStruck) stars.burst()
    z: hint.visible ? 1 : 0
    width: 1080
    height: 800

    Animator {
        id: animator

        property bool comingSoon: false

        AnimatorState { id: shaking; name: "Shaking"; trigger: "TapLock"; duration: 0.4 }
        AnimatorState { id: unlocking; name: "Unlocking"; trigger: "Unlock"; duration: 1.5; next: "Open" }
        AnimatorState { id: open; name: "Open"; trigger: "StartUnlock"; duration: 1.2; loop: true }
        AnimatorState { id: completing; name: "Completing"; trigger: "Complete"; duration: 1.4; next: "Completed" }
        AnimatorState { id: completed; name: "Completed"; trigger: "StartComplete" }
    }

    Repeater {
        model: animator.comingSoon ? 0 : 5

        Plate {
            required property int index

            x: card.width / 2 - width / 2 + card.side * (index - 2) * 34
            y: -122 + index * 50
            width: 34
            height: 34
            radius: 17
            outline: 5
            tone: card.stamped === 1 ? Theme.gold : Theme.white
        }
    }
    Picture { x: card.side > 0 ? 60 : 850; y: -50; width: 170; source: "map/boat"; mirrored: card.side < 0; visible: !animator.comingSoon }

    Item {
        id: island

        x: 60 + 50 * card.side
        y: 70
        width: 960
        height: 640

        Picture { source: "map/island" }
        Picture { id: buildingSite; anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 560; source: "worlds/under-construction"; visible: false }
        Pressable {
            id: press

            readonly property var scaleCurve: [[0.4, 1], [0.55, 1.1], [0.8, 1]]

            anchors.horizontalCenter: parent.horizontalCenter
            y: 50
            width: 560
            height: 430
            visible: !animator.comingSoon
            tapSound: card.openness === 0
            scale: pressed ? 0.97 : Motion.play(unlocking, scaleCurve, 1)

            Plate { anchors.fill: parent; radius: 34; shadow: 14; tone: card.openness === 0 ? Theme.grey : Theme.gold }
            Plate { anchors.fill: preview; anchors.margins: -6; radius: 8; tone: Theme.trough }
            Picture { id: preview; anchors.centerIn: parent; width: 504; height: 378; source: "worlds/grill/preview" }
            Picture { anchors.fill: preview; source: preview.source; greyness: 1; opacity: 1 - card.openness; visible: opacity > 0 }
            Picture {
                anchors.centerIn: parent
                width: 190
                source: "icons/lock"
                visible: card.openness < 1
                opacity: 1 - card.openness
                scale: 1 + 0.3 * Motion.span(unlocking.progress, 0, 0.45) + card.openness
                rotation: 14 * (Motion.wave(shaking.progress, 2) + Motion.wave(unlocking.progress, 9))
            }
            Ribbon {
                id: banner

                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - 66
                width: 860
                scale: 0.76
                tone: card.stamped === 1 ? Theme.green : card.openness > 0 ? Theme.red : Theme.grey
                text: "Sunny Grill"
            }
            Picture {
                x: parent.width - 120
                y: -50
                width: 170
                source: "icons/check"
                visible: card.stamped > 0
                opacity: card.stamped
                scale: 3 - 2 * card.stamped
            }
            Picture {
                x: parent.width - 130
                y: -70 + 10 * Motion.wave(open.progress, 1)
                width: 180
                source: "icons/star"
                visible: open.active
            }
        }
        Sparks { id: stars; anchors.centerIn: press; pictures: ["icons/star", "icons/spark"]; count: 20; sparkSize: 90; reach: 520; duration: 1 }
        Panel {
            id: hint

            readonly property var scaleCurve: [[0, 0.8], [0.4, 1.06], [0.7, 1]]

            anchors.horizontalCenter: parent.horizontalCenter
            y: 570
            width: 620
            height: 150
            visible: false
            scale: Motion.play(shaking, scaleCurve, 1)

            InkLabel { anchors.centerIn: parent; width: 560; size: 44; wrap: true; text: "Finish the restaurants before this one to open it!" }
        }
    }
}

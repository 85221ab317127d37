import QtQuick
import Engine
import Kit

// The chef. The cloud in which he speaks is the restaurant's, so that it can lie above the furnishings.
Skeleton {
    id: chef

    property string view: "ChefView"
    property Item skeletonGraphic: chef
    required property Item upgradeCloud
    required property Item cloudText
    property string upgradeText: "It’s time to <style=upgrade>upgrade</style> to unlock the new restaurant"
    property string completeWorldsText: "You have passed all the worlds and levels, wait for updates"
    property string idleAnim: "idle"
    property string completeWorldAnim: "party"
    property string checkAnim: "check"
    property string wavingAnim: "waving"
    property string kissAnim: "kiss"
    property string kiss2Anim: "twoHandedKiss"
    property string mustacheAnim: "moustache"
    property string eyesAnim: "eyes"
    property string scarfAnim: "scarf"

    readonly property real dance: Motion.wave(party.progress, 1)
    readonly property real arms: 6 + 2.5 * breath.depth + (party.active ? 88 : 100 * twoHandedKiss.weight)
    readonly property bool isThumbUp: check.weight > 0.3
    readonly property bool isKissing: kiss.weight + twoHandedKiss.weight > 0.5
    readonly property bool isWinking: isThumbUp || eyes.weight > 0.7
    readonly property bool isBeaming: party.active || waving.weight > 0.3 || scarf.weight > 0.7

    width: 300
    height: 460

    Clip { id: idle; name: "idle"; duration: 4 }
    Clip { id: party; name: "party"; duration: 1 }
    Gesture { id: check; name: "check"; duration: 1.3 }
    Gesture { id: waving; name: "waving"; duration: 1.8 }
    Gesture { id: kiss; name: "kiss"; duration: 1.5 }
    Gesture { id: twoHandedKiss; name: "twoHandedKiss"; duration: 1.5; ease: 0.3 }
    Gesture { id: moustache; name: "moustache"; duration: 1.3 }
    Gesture { id: eyes; name: "eyes"; duration: 1.2; ease: 0.25 }
    Gesture { id: scarf; name: "scarf"; duration: 1.5; ease: 0.25 }
    Breath { id: breath }

    Leg {}
    Leg { mirrored: true }

    Item {
        y: -2.5 * breath.depth - 26 * Math.abs(chef.dance) - 8 * check.weight
        width: chef.width
        height: chef.height
        transform: Rotation { origin.x: 150; origin.y: 380; angle: 5 * chef.dance + 3 * kiss.weight - 2 * waving.weight }

        Arm { visible: !chef.isThumbUp; angle: chef.arms + 16 * chef.dance + 120 * check.weight + 30 * scarf.weight }
        Joint {
            source: "characters/chef/arm-thumb"
            place: Qt.point(14, 202)
            pivot: Qt.point(98, 268)
            visible: chef.isThumbUp
            angle: 50 * (check.weight - 1) + 9 * check.swing(2)
        }
        Arm {
            readonly property var angleCurve: [[0, 0], [0.3, 125], [0.42, 125], [0.55, 75], [0.85, 80], [1, 0]]

            mirrored: true
            angle: chef.arms - 16 * chef.dance + 90 * waving.weight + 16 * waving.swing(4) + 30 * scarf.weight
                   + Motion.keys(kiss.progress, angleCurve)
        }
        Picture { x: 68; y: 230; source: "characters/chef/body" }
        Joint {
            source: "characters/chef/scarf"
            place: Qt.point(100, 226)
            pivot: Qt.point(150, 250)
            angle: 12 * scarf.swing(3) - 5 * chef.dance
        }

        Item {
            y: -1.2 * breath.depth - 5 * scarf.weight
            transform: Rotation {
                origin.x: 150
                origin.y: 240
                angle: 1.5 * Motion.wave(idle.progress, 1) + 5 * chef.dance + 6 * (eyes.weight + kiss.weight)
                       - 5 * (check.weight + waving.weight)
            }

            Picture { x: 48; y: 94; source: "characters/chef/head" }
            Picture {
                x: 76
                y: 124
                source: "characters/chef/face-" + (chef.isKissing ? "kiss" : chef.isBeaming || chef.isWinking ? "happy" : "neutral")
            }
            Picture {
                x: 102
                y: 144
                source: "characters/chef/eyes-"
                        + (chef.isWinking ? "wink" : chef.isKissing || chef.isBeaming || breath.isBlinking ? "closed" : "open")
            }
            Joint {
                source: "characters/chef/moustache"
                place: Qt.point(88, 172)
                pivot: Qt.point(150, 196)
                angle: 9 * moustache.swing(3)
                lift: 3 * moustache.weight
            }
            Joint {
                source: "characters/chef/hat"
                place: Qt.point(50, 2)
                pivot: Qt.point(150, 112)
                angle: 5 * chef.dance + 3 * waving.swing(2)
                lift: 12 * Math.abs(chef.dance)
            }
        }
    }

    Sparks {
        x: 190
        y: 200
        loops: kiss.progress > 0.42
        pictures: ["icons/heart"]
        count: 4
        reach: 280
        direction: 65
        spread: 50
        duration: 0.9
    }

    component Leg: Joint { source: "characters/chef/leg"; place: Qt.point(80, 358); pivot: Qt.point(123, 378) }
    component Arm: Joint { source: "characters/chef/arm"; place: Qt.point(34, 246); pivot: Qt.point(98, 268) }
}

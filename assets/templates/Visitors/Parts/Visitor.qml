import QtQuick
import Engine
import Kit

// A guest with a mission board overhead. All share one rig; each has art and a habit of their own.
Item {
    id: visitor

    required property string character
    property int seed: 0
    // What the habit adds to the pose, in degrees and units; bind these to `habit`.
    readonly property alias habit: habit
    property real habitLeftArm: 0
    property real habitRightArm: 0
    property real habitHead: 0
    property real habitHop: 0
    property real habitStep: 0
    property bool habitSmiles: true

    property string view: "VisitorView"
    property Item hintTableView: board
    property Item skeletonGraphic: figure
    property Item breathing: breath
    property string idleAnim: "idle"
    property string uniqueIdleAnim: "habit"
    property string walkAnim: "walk"
    property string animCompleteWorld: "party"
    property string sadAnim: "sad"
    property string happyAnim: "happy"

    readonly property string art: "characters/" + character + "/"

    width: 240
    height: 420

    Picture { x: 25; y: 388; source: "characters/shadow" }

    Skeleton {
        id: figure

        readonly property real stride: Motion.wave(walk.progress, 1)
        readonly property real dance: Motion.wave(party.progress, 1)
        readonly property real cheer: party.active ? 1 : happy.weight
        readonly property real jump: Math.abs(happy.swing(1.5)) * 46 + Math.abs(dance) * 34 + visitor.habitHop
        readonly property real arms: 4 + 2.5 * breath.depth + 92 * cheer - 11 * sad.weight
        readonly property real armSwing: 16 * stride + 14 * dance + 12 * happy.swing(3)
        property bool isServed: false
        readonly property bool isBeaming: cheer > 0.2 || (visitor.habitSmiles && habit.weight > 0.5)

        y: -jump
        width: visitor.width
        height: visitor.height

        Clip { id: idle; name: "idle"; duration: 5 + Motion.scatter(visitor.seed) }
        Gesture { id: habit; name: "habit"; duration: 2.4 }
        Clip { id: walk; name: "walk"; duration: 0.6 }
        Clip { id: party; name: "party"; duration: 1 + 0.2 * Motion.scatter(visitor.seed) }
        Gesture { id: sad; name: "sad"; duration: 4; ease: 0.1 }
        Gesture { id: happy; name: "happy"; duration: 1.5; onActiveChanged: figure.isServed = true }
        Breath { id: breath; seed: visitor.seed }

        Leg { lift: 14 * Math.max(0, figure.stride); angle: 7 * figure.stride + 0.25 * figure.jump }
        Leg {
            mirrored: true
            lift: 14 * Math.max(0, -figure.stride) + visitor.habitStep
            angle: -7 * figure.stride + 0.25 * figure.jump + visitor.habitStep
        }

        Item {
            y: 2 - 2 * breath.depth - 7 * Math.abs(figure.stride) + 6 * sad.weight
            width: visitor.width
            height: visitor.height
            transform: Rotation { origin.x: 120; origin.y: 325; angle: 2.5 * figure.stride + 4 * figure.dance }

            Arm { angle: figure.arms + figure.armSwing + visitor.habitLeftArm }
            Arm { mirrored: true; angle: figure.arms - figure.armSwing + visitor.habitRightArm }
            Picture { x: 54; y: 184; source: visitor.art + "body" }

            Item {
                y: -1.2 * breath.depth + 9 * sad.weight
                transform: Rotation {
                    origin.x: 120
                    origin.y: 198
                    angle: 2.5 * Motion.wave(idle.progress, 1) + 7 * sad.swing(3) + 5 * figure.dance + visitor.habitHead
                }

                Picture { x: 6; y: 4; source: visitor.art + "head" }
                Picture {
                    x: 54
                    y: 96
                    source: visitor.art + (sad.active ? "face-sad" : figure.isBeaming || figure.isServed ? "face-happy" : "face-neutral")
                }
                Picture {
                    x: 66
                    y: 116
                    source: visitor.art + (figure.isBeaming || breath.isBlinking ? "eyes-closed" : "eyes-open")
                }
            }
        }
    }

    Sparks {
        x: 120
        y: 90
        loops: happy.active
        pictures: ["icons/heart"]
        count: 5
        sparkSize: 58
        spread: 220
        duration: 0.9
    }

    MissionBoard { id: board; x: (visitor.width - width) / 2; y: 6 - height }

    component Leg: Joint { source: visitor.art + "leg"; place: Qt.point(64, 304); pivot: Qt.point(100, 322) }
    component Arm: Joint { source: visitor.art + "arm"; place: Qt.point(30, 206); pivot: Qt.point(78, 226) }
}

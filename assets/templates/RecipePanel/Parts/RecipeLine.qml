import QtQuick
import Engine
import Kit

// One ingredient of an order. The lines stand in a row round their parent's origin, and pop in one after another.
Animator {
    id: line

    property string view: "RecipeIngredientPanelView"
    property Item animator: line
    property Item icon: icon
    property Item amountText: amountText
    property Item wildMark: wildMark
    property bool block: false
    property bool complete: false

    property int index: 0
    property int count: 1
    // The progress of the panel's intro.
    property real entrance: 1

    // A wild card plays out before its line is ticked off.
    readonly property bool isTicked: complete && !showing.active
    property real cover: block ? 1 : 0
    property real tick: isTicked ? 1 : 0

    x: (index - (count - 1) / 2) * (count > 3 ? 146 : 168) - width / 2
    // Its corner tag overlaps the next line.
    z: -index
    width: 136
    height: 136

    Behavior on cover { NumberAnimation { duration: 300 } }
    Behavior on tick { enabled: line.tick === 0; NumberAnimation { duration: 300 } }

    AnimatorState { id: filling; name: "Fill"; trigger: "Fill"; duration: 0.35; onEntered: sparks.burst() }

    Item {
        readonly property var scaleCurve: [[0, 1], [0.35, 1.22], [1, 1]]

        anchors.fill: parent
        scale: Motion.spring(Motion.span(line.entrance, 0.1 + 0.1 * line.index, 0.7 + 0.1 * line.index))
            * Motion.play(filling, scaleCurve, 1)

        Plate { anchors.fill: parent; radius: 30; outline: 6; tone: line.isTicked ? ["#eefbdc", "#c9eea4"] : Theme.white }
        Picture {
            id: icon

            anchors.centerIn: parent
            width: 112
            height: 112
            source: "ingredients/tomato"
            opacity: line.isTicked ? 0.5 : 1
            visible: !line.block
        }
        Picture {
            anchors.centerIn: parent
            width: 148
            source: "blockers/hidden-line"
            visible: line.block || line.cover > 0 && line.entrance === 1
            opacity: line.block ? 1 : line.cover
            scale: line.block ? 1 : 1.6 - 0.6 * line.cover
        }
        Label { id: amountText; x: 92; y: 84; width: 56; height: 64; size: 60; visible: !line.block }
        Picture { x: 84; y: 84; width: 64; source: "icons/check"; visible: line.isTicked; scale: Motion.spring(line.tick) }
    }
    Sparks { id: sparks; anchors.centerIn: parent; count: 7; reach: 130; sparkSize: 46; duration: 0.45 }

    Animator {
        id: wildMark

        anchors.fill: parent

        AnimatorState { id: showing; name: "Show"; trigger: "Show"; duration: 1.166; next: "Hidden" }
        AnimatorState { name: "Hidden"; trigger: "Hide" }

        Picture {
            readonly property var rotationCurve: [[0, -90], [0.2, 0], [0.7, 0], [1, 140]]
            readonly property var scaleCurve: [[0, 0], [0.2, 1.2], [0.35, 1], [0.7, 1], [1, 0]]

            anchors.centerIn: parent
            width: 150
            source: "boosters/wild"
            visible: showing.active
            rotation: Motion.keys(showing.progress, rotationCurve)
            scale: Motion.keys(showing.progress, scaleCurve)
        }
    }
}

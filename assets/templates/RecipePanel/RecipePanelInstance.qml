import QtQuick
import Engine
import Kit
import "Parts"

// One order: the dish, up to four lines and the visitor's hearts.
Animator {
    id: order

    property string view: "RecipePanelView"
    property Item mainAnimator: order
    property Item recipeIcon: dish
    property list<Item> lines: [line1, line2, line3, line4]
    property Item timerText: timerText
    property Item heartsAnimHandler: hearts
    property Item cookedAnimHandler: cooked
    property Item cloudAnimHandler: cloud
    property real rowHeight: 284

    readonly property int lineCount: line1.visible + line2.visible + line3.visible + line4.visible
    readonly property real entrance: intro.active ? intro.progress : 1

    width: 860
    height: 260

    AnimatorState { id: intro; name: "Intro"; trigger: "SetIntro"; duration: 0.45 }
    AnimatorState { id: served; name: "Complete"; trigger: "SetComplete"; duration: 0.625; onEntered: confetti.burst() }
    AnimatorState { id: failed; name: "Fail"; trigger: "SetFail"; duration: 1 }

    Panel {
        id: card

        readonly property var scaleCurve: [[0, 1], [0.15, 1.04], [0.5, 1], [0.8, 0.7]]

        x: 22 * Motion.wave(Motion.span(failed.progress, 0, 0.4), 3)
        y: 110 * Math.pow(Motion.span(failed.progress, 0.45, 0.7), 2)
        width: order.width
        height: order.height - 4
        rotation: 5 * Motion.span(failed.progress, 0.45, 0.7)
        opacity: Motion.span(order.entrance, 0, 0.25) * (1 - Motion.span(failed.progress, 0.5, 0.7)) * (1 - Motion.span(served.progress, 0.6, 0.8))
        scale: (0.75 + 0.25 * Motion.spring(Motion.span(order.entrance, 0, 0.6))) * Motion.keys(served.progress, scaleCurve)

        Plate {
            anchors.fill: parent
            radius: card.radius
            tone: failed.active ? Theme.red : Theme.green
            visible: served.active || failed.active
            opacity: 0.7 * Motion.span(served.progress + failed.progress, 0, 0.12)
        }
        Well { x: 26; y: 22; width: 212; height: 212; radius: 106 }
        Picture {
            id: dish

            x: 22
            y: 18
            width: 220
            height: 220
            source: "dishes/burger"
            scale: Motion.spring(Motion.span(order.entrance, 0.1, 0.8))
        }

        Item {
            id: shelf

            x: 544
            y: hearts.visible ? 26 : 62

            RecipeLine { id: line1; index: 0; count: order.lineCount; entrance: order.entrance }
            RecipeLine { id: line2; index: 1; count: order.lineCount; entrance: order.entrance }
            RecipeLine { id: line3; index: 2; count: order.lineCount; entrance: order.entrance }
            RecipeLine { id: line4; index: 3; count: order.lineCount; entrance: order.entrance }
        }
        RecipeHearts { id: hearts; x: shelf.x - width / 2; y: 178 }
        Label { id: timerText; x: 730; y: 186; width: 110; size: Theme.smallText; visible: false }

        Picture {
            readonly property real landing: Motion.span(served.progress + failed.progress, 0, 0.25)
            readonly property var scaleCurve: [[0, 2.2], [0.7, 0.9], [1, 1]]

            x: 52
            y: 48
            width: 160
            source: failed.active ? "icons/cross" : "icons/check"
            visible: served.active || failed.active
            opacity: Math.min(1, 3 * landing)
            scale: Motion.keys(landing, scaleCurve)
        }
        RecipeCloud { id: cloud; x: -6; y: -34 }
    }

    Item {
        id: cooked

        property string view: "RecipeCookedAnimationHandler"
        property Component recipeFlight: DishFlight {}

        x: 132
        y: 128
    }
    Sparks { id: confetti; anchors.centerIn: parent; pictures: ["icons/spark", "icons/star"]; count: 14; reach: 420; fall: 70 }
}

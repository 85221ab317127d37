import QtQuick
import Kit
import "../../Parts"

// A banner that slides across the board with the level's goals, and on out of the screen when they have flown.
Popup {
    id: popup

    view: "GoalHintPopupView"
    property bool hard: false
    property Item goalHints: goalHints
    property Item cardShirt: cardShirt
    property Item animator: animator

    readonly property real gone: Motion.span(leaving.progress, 0, 0.5)

    springs: false
    dimmer.opacity: 0.7 * (1 - gone)

    Animator {
        id: animator

        initial: "open"

        // It comes in as the curtain goes up.
        AnimatorState { id: arriving; name: "open"; duration: 0.6 }
        AnimatorState { id: leaving; name: "close"; trigger: "close"; duration: 0.5 }
    }

    Picture {
        id: cardShirt

        width: 460
        source: "cards/back"
        visible: false
        transform: Scale { origin.x: cardShirt.width / 2; xScale: 1 - popup.gone }
    }

    Plate {
        id: banner

        x: -60 + width * (arriving.active ? Motion.settle(Motion.span(arriving.progress, 0.3, 1)) - 1 : popup.gone ** 2)
        y: parent.height * 0.2
        width: parent.width + 120
        height: 500
        shadow: 16
        tone: popup.hard ? Theme.purple : Theme.teal

        Ribbon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -90
            width: 700
            text: "GOALS"

            HardTag { x: -60; y: -40; visible: popup.hard }
        }
        Row {
            id: goalHints

            anchors.horizontalCenter: parent.horizontalCenter
            y: 110
            spacing: 10
        }
    }
}

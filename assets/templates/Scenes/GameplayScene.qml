import QtQuick
import Engine
import Kit
import "Parts"
import "../Parts"

// A level: the orders on the kitchen wall, the deck on the table below, and a panel at either end.
// A taller screen's spare height is shared between the wall and the table.
Item {
    id: board

    property string view: "GameplayView"
    property Item ingredientsDeckView: deck
    property Item topPanelView: topPanel
    property Item giftScale: topPanel.giftScale
    property Item bottomPanelView: bottomPanel
    property Item speedScaleView: speedScale
    property Item failScaleLimitView: failScale
    property Item recipeParent: orders
    property Item cardBlockerParent: covers
    property Item blockerCounter: blockerCounter
    property Item levelBlockersView: bombs
    property Item failBackground: mistakeFlash

    // The middle of the room that the speed scale leaves.
    readonly property real middle: 616
    readonly property real spare: bottomPanel.y - topPanel.height - 1410
    readonly property real tableTop: topPanel.height + 600 + 0.35 * spare

    anchors.fill: parent

    Picture { y: board.tableTop - height; source: "board/wall" }
    Picture { y: board.tableTop; source: "board/table" }

    Animator {
        id: mistakeFlash

        anchors.fill: parent

        AnimatorState { id: flash; name: "Fill"; trigger: "Fill"; duration: 0.45; next: "Rest" }
        AnimatorState { name: "Rest" }

        Rectangle {
            readonly property var opacityCurve: [[0, 0], [0.15, 0.6], [1, 0]]

            anchors.fill: parent
            color: Theme.red[1]
            visible: flash.active
            opacity: Motion.keys(flash.progress, opacityCurve)
        }
    }

    Item {
        id: speedScaleSlot

        x: 25
        y: topPanel.height + 60
        width: 130
        height: bottomPanel.y - y - 150

        SpeedScale { id: speedScale; height: speedScaleSlot.height }
    }
    Item {
        x: board.middle - width / 2
        y: deck.y + deck.height + 62 + 0.15 * board.spare
        width: 720
        height: 100

        FailScale { id: failScale }
    }

    TopPanel { id: topPanel; anchors.top: parent.top }
    Item {
        id: orders

        x: board.middle - width / 2
        y: (topPanel.height + board.tableTop - height) / 2
        width: 860
        height: 550
    }

    BlockerCounter { id: blockerCounter; x: 915; y: deck.y + 20 }
    Deck {
        id: deck

        x: board.middle - width / 2
        y: board.tableTop + 36 + 0.25 * board.spare
        reach: Qt.size(230, 150)
    }
    Item { id: covers; anchors.centerIn: deck; width: 500; height: 640 }

    BottomPanel { id: bottomPanel; anchors.bottom: parent.bottom }
    Bombs { id: bombs; anchors.fill: parent }
}

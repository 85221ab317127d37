import QtQuick
import Kit
import "../../Parts"

// A goal, and how far the player has come.
Target {
    id: condition

    enum Goal { CollectMoney, CollectHearts, CollectRecipes }

    view: "ConditionTargetView"
    property int goalType
    property Item currentCountLabel: current
    property Item neededCountLabel: needed
    property color failedColor: Theme.warningText
    property color normalColor: "white"

    width: Math.max(190, figures.width + 24)
    hasFigure: true

    Row {
        id: figures

        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: -4

        Label { id: current; height: 72; size: 60; color: condition.failedColor; text: "3" }
        Label { id: needed; height: 72; size: 60; text: "/5" }
    }
}

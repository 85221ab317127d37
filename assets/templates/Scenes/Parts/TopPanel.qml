import QtQuick
import Engine
import Kit

// The awning, with the goals, the limits and the gift chest in a row. The goals take the room that the others leave.
Item {
    id: panel

    property string view: "TopPanelView"
    property Item goalCollectRecipesView: recipesGoal
    property Item goalCollectHeartsView: heartsGoal
    property Item goalCollectMoneyView: moneyGoal
    property Item limitTimeView: time
    property Item limitRecipesView: recipesLimit
    property Item limitNoFailView: noFailLimit
    readonly property alias giftScale: gift

    readonly property real rowWidth: 1032
    readonly property real gap: 16
    readonly property int goalCount: Math.max(1, recipesGoal.visible + heartsGoal.visible + moneyGoal.visible)
    readonly property real limitsWidth: [time, recipesLimit, noFailLimit, gift].reduce((sum, part) => sum + (part.visible ? part.width + gap : 0), 0)
    readonly property real goalWidth: Math.max(250, Math.min(460, (rowWidth - limitsWidth - 2 * gap) / goalCount - gap))

    // Keeps the place of a widget, which a popup may borrow.
    component Slot: Item {
        required property Item widget

        width: widget.visible ? widget.width : 0
        height: widget.height
        y: (parent.height - height) / 2
    }

    width: 1080
    height: 270

    Item {
        property string view: "VerticalPanelScaler"
        property Item panel: parent
        property int targetRectHeight: 270
    }
    Picture { width: panel.width; height: panel.height * 280 / 270; fit: Picture.Stretch; source: "board/awning" }

    Row {
        x: (panel.width - width) / 2
        y: panel.height * 0.45 - height / 2
        height: 200
        spacing: panel.gap
        scale: Math.min(1, panel.rowWidth / width)

        Panel {
            y: (parent.height - height) / 2
            width: panel.goalCount * (panel.goalWidth + panel.gap) + 2 * panel.gap
            height: 144
            radius: 60

            Row {
                x: panel.gap + 4
                height: parent.height
                spacing: panel.gap

                Slot { widget: recipesGoal; GoalCollect { id: recipesGoal; width: panel.goalWidth; picture: "icons/dish" } }
                Slot { widget: heartsGoal; GoalCollect { id: heartsGoal; width: panel.goalWidth; picture: "icons/heart" } }
                Slot { widget: moneyGoal; GoalCollect { id: moneyGoal; width: panel.goalWidth; picture: "icons/coin"; reactsToCount: true; visible: false } }
            }
        }
        Slot {
            widget: recipesLimit

            LimitTag {
                id: recipesLimit

                property string view: "LimitRecipesView"
                property Item amountLabel: amountLabel
                property color colorRedZone: Theme.red[1]
                property color colorNormalZone: Theme.ink

                width: 216
                picture: "icons/limit-recipes"
                visible: false

                InkLabel {
                    id: amountLabel

                    readonly property var scaleCurve: [[0, 1], [0.35, 1.45], [1, 1]]

                    x: 122
                    width: 76
                    height: parent.height
                    size: Theme.largeText
                    scale: Motion.play(counting, scaleCurve, 1)
                    onTextChanged: counter.play("Count")
                }
                Animator {
                    id: counter

                    AnimatorState { id: counting; name: "Count"; duration: 0.35 }
                }
            }
        }
        Slot {
            widget: noFailLimit

            LimitTag {
                id: noFailLimit

                property string view: "LimitNoFailView"

                picture: "icons/limit-no-fail"
                visible: false
            }
        }
        Slot { widget: time; LimitTime { id: time } }
        Slot { widget: gift; GiftScale { id: gift } }
    }
}

import QtQuick
import Kit
import "../../Parts"

Popup {
    view: "LevelLosePopupView"
    property alias hard: frame.hard
    property Item textTitle: frame.titleLabel
    property Item titleResultDescription: description
    property Item coinsLabel: coins.label
    property Item submitButton: submitButton
    property Item submitButtonCoinsLabel: submitButton.label
    property Item closeButton: frame.closeButton
    property Item highlightImage: highlight
    property list<Item> conditions: [recipesGoal, heartsGoal, moneyGoal]
    property list<Item> limits: [recipesLimit, noFailLimit]
    property Item wildLimitFailure: wild
    property Item timeLimitFailure: time
    property Item coverLimitFailure: cover
    property Item undoLimitFailure: undo
    property Item timer: timer
    property Item failScaleSlot: failScaleSlot
    property Item rewardsTransform: standing.row
    property Component rewardPrefab: Reward {}
    property Item rewardsAnimator: rewardsAnimator

    component Extra: Target {
        view: "LimitFailureView"
        property Item amountText: countLabel
    }

    Animator {
        id: rewardsAnimator

        property bool change: false

        AnimatorState { id: warning; name: "Warning"; when: rewardsAnimator.change; duration: 0.45 }
    }

    LevelFrame {
        id: frame

        title: "CONTINUE?"
        chefMood: "sorry"
        rotation: 2 * Motion.wave(warning.progress, 2) * (1 - warning.progress)

        InkLabel { id: description; width: frame.innerWidth; size: 56; text: "Uncompleted level goals:" }
        Item {
            width: frame.innerWidth
            height: standing.height

            Tray {
                id: standing

                Condition { id: recipesGoal; goalType: Condition.CollectRecipes; picture: "icons/dish" }
                Condition { id: heartsGoal; goalType: Condition.CollectHearts; picture: "icons/heart" }
                Condition { id: moneyGoal; goalType: Condition.CollectMoney; picture: "icons/coin"; visible: false }
                Limit { id: recipesLimit; limitType: Limit.RecipesLimit; picture: "icons/limit-recipes" }
                Limit { id: noFailLimit; limitType: Limit.NoFailedChoosesLimit; picture: "icons/limit-no-fail" }
                Target { id: timer; picture: "icons/clock"; text: "00:00"; textColor: Theme.warningText }
            }
            Plate {
                id: highlight

                anchors.fill: parent
                tone: ["transparent", "transparent"]
                outline: 10
                outlineColor: Theme.red[1]
                visible: false
            }
        }
        Item { id: failScaleSlot; width: frame.innerWidth; height: 110; visible: false }
        InkLabel { width: frame.innerWidth; size: 56; text: "Play on and get:" }
        Tray {
            tone: ["#e3f7c4", "#c9eea0"]

            Extra { id: undo; picture: "boosters/undo"; text: "Undo" }
            Extra { id: time; picture: "icons/clock"; text: "+20" }
            Extra { id: cover; picture: "icons/limit-recipes"; visible: false }
            Extra { id: wild; picture: "boosters/wild"; visible: false }
        }
        Button {
            id: submitButton

            anchors.horizontalCenter: parent.horizontalCenter
            width: 700
            textSize: 76
            text: "Play on <sprite=1>  200"
        }
    }
    SafeZone {
        Counter { id: coins; anchors { top: parent.top; right: parent.right; margins: 40 } width: 300 }
    }
}

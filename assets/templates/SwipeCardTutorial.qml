import QtQuick
import Engine
import Kit
import "Parts"
import "RecipePanel"

// The practice dish. The view lays the panel and the deck over the board's own; all else goes by those two.
Popup {
    id: lesson

    readonly property Item ingredientsCard: deck
    readonly property Item recipePanel: panel
    readonly property Item hintObjectTop: guide
    readonly property Item hintTextTop: guide.speech
    readonly property Item hintObjectDown: farewell
    readonly property Item hintTextDown: farewell.speech
    readonly property Item animator: finger
    readonly property Item recipeShadowing: shadowing
    readonly property Item highlightedIngredient: neededLine
    readonly property Item collectRecipe: goal
    readonly property Item recipeSlider: goalBar
    readonly property list<Item> completedPanels: [servedDish]
    readonly property Item continueBtn: continueBtn

    view: "SwipeCardTutorialView"
    springs: false

    Teacher { id: guide; y: 30; presence: lesson.presence; text: "Swipe up to add\nthe ingredient." }

    RecipePanelInstance { id: panel; x: 110; y: 480 }
    Item {
        id: shadowing

        anchors.fill: panel
        visible: false

        Plate { anchors.fill: parent; radius: 46; outline: 0; tone: Theme.trough; opacity: 0.3 * panel.entrance }
        LitIngredient { id: neededLine; width: 136; height: 136; visible: true; scale: panel.entrance }
    }

    Deck { id: deck; x: 310; y: 900; visible: !farewell.visible }
    Animator {
        id: finger

        readonly property var travelCurve: [[0.2, 0], [0.7, 1]]

        // 1 upwards, -1 downwards.
        readonly property int way: downwards.active ? -1 : 1
        readonly property real progress: upwards.progress + downwards.progress
        readonly property real travel: Motion.keys(progress, travelCurve)

        x: deck.x + deck.width / 2
        y: deck.y + deck.height / 2

        AnimatorState { id: upwards; name: "Up"; trigger: "SwipeTop"; duration: 1.4; loop: true }
        AnimatorState { id: downwards; name: "Down"; trigger: "SwipeDown"; duration: 1.4; loop: true }

        Picture {
            readonly property var opacityCurve: [[0, 0.3], [0.2, 1], [0.8, 1], [1, 0.3]]

            x: -470
            y: -height / 2 + finger.way * (50 - 100 * finger.travel)
            width: 220
            source: "icons/arrow"
            rotation: finger.way > 0 ? 0 : 180
            opacity: Motion.keys(finger.progress, opacityCurve)
        }
        Hand {
            readonly property var scaleCurve: [[0, 1.2], [0.2, 1], [0.75, 1], [1, 1.15]]
            readonly property var opacityCurve: [[0, 0], [0.12, 1], [0.8, 1], [1, 0]]

            x: 150
            y: finger.way * (160 - 340 * finger.travel)
            scale: Motion.keys(finger.progress, scaleCurve)
            opacity: Motion.keys(finger.progress, opacityCurve)
        }
    }

    Entrance {
        id: goal

        x: lesson.width / 2
        // Over the real goal, which sits lower on a taller screen.
        y: 125 + 0.23 * (lesson.height - 1920)

        Panel { x: -370; y: -90; width: 740; height: 180; radius: 70 }
        Picture { x: -335; y: -76; width: 150; source: "icons/dish" }
        ProgressBar {
            id: goalBar

            x: -165
            y: -45
            width: 490
            height: 90

            Label { anchors.centerIn: parent; size: 62; text: servedDish.visible ? "1/3" : "0/3" }
        }
    }
    Entrance {
        id: servedDish

        x: panel.x + panel.width / 2
        y: panel.y + panel.height / 2

        Panel { anchors.centerIn: parent; width: panel.width; height: panel.height; tone: Theme.green }
        Picture { x: -400; y: -125; width: 250; source: "dishes/steak-vegetables" }
        Label { x: -130; y: -height / 2; size: Theme.titleText; text: "Served!" }
        Picture { x: 230; y: -80; width: 160; source: "icons/check" }
    }
    Teacher {
        id: farewell

        y: panel.y + panel.height + 70
        visible: false
        roomy: true
        presence: lesson.presence
        picture: "characters/chef/cheering"
    }
    Pressable {
        id: continueBtn

        anchors.fill: parent
        visible: false

        Button {
            x: (lesson.width - width) / 2
            y: lesson.height - height - 50
            width: 660
            height: 160
            text: "Tap to continue"
            onClicked: continueBtn.clicked()
        }
    }

    // Its content springs out of this point when it is shown.
    component Entrance: Animator {
        visible: false
        initial: "Entering"
        restartOnShow: true
        scale: entering.active ? Motion.spring(entering.progress) : 1

        AnimatorState { id: entering; name: "Entering"; duration: 0.35 }
    }
}

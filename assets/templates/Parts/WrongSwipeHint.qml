import QtQuick
import Engine
import Kit

// A warning: the mistaken card lies where it went, and a cross burns on the mark that it left.
SwipeHint {
    id: hint

    readonly property Item dummyCard: dummyCard
    readonly property Item cardImage: cardImage
    readonly property Item redCrossMistake: redCrossMistake
    readonly property Item matchIngredient: matchIngredient
    readonly property var remarks: [chef, continueBtn, redCrossMistake, matchIngredient, verdict]

    teacher.text: "Wait!\nCheck the recipe carefully."

    foreground: [
        LitIngredient { id: matchIngredient },
        Spotlight {
            id: redCrossMistake

            width: 70
            height: 70
            margin: 10
            visible: false

            Picture { anchors.fill: parent; source: "icons/cross" }
        },
        Picture {
            id: dummyCard

            x: 340
            y: 900
            width: 460
            source: "cards/face"

            Picture { id: cardImage; anchors.centerIn: parent; width: 310; height: 310; source: "boosters/wild" }
            Picture { id: verdict; x: 310; y: -90; width: 240; source: "icons/cross" }
        }
    ]
}

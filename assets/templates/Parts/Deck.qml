import QtQuick
import Engine
import Kit

// The stack of cards. A swipe may begin anywhere within `reach` of it.
Item {
    id: deck

    property string view: "IngredientsDeckView"
    property Item deckRoot: deckRoot
    property Item recipesIngredientFlyTarget: above
    property real safeZoneDrag: 100
    property size reach: Qt.size(160, 40)

    property Component ingredientCardPrefab: Card {
        property string view: "IngredientCardView"
        property Item contentRoot: icon
        property Item ingredientIcon: icon
        property Item shirtCard: shirt

        recipesIngredientFlyTarget: deck.recipesIngredientFlyTarget
        bottomIngredientFlyTarget: below

        Picture { source: "cards/face"; visible: !shirt.visible }
        Picture { id: icon; anchors.centerIn: parent; width: 320; height: 320 }
        Picture { id: shirt; source: "cards/back" }
    }

    property Component wildCardPrefab: Card {
        property string view: "WildCardView"
        property Item wildRoot: wild
        property Item wildAnimator: wild

        recipesIngredientFlyTarget: deck.recipesIngredientFlyTarget
        bottomIngredientFlyTarget: below

        Animator {
            id: wild

            property bool animated: false

            anchors.fill: parent

            Picture { source: "cards/wild" }
            Sparks { anchors.centerIn: parent; loops: wild.animated; count: 7; reach: 300; duration: 1.4 }
        }
    }

    width: 460
    height: 600

    PointerArea {
        anchors.centerIn: parent
        width: deck.width + 2 * deck.reach.width
        height: deck.height + 2 * deck.reach.height
    }
    Item { id: above; x: deck.width / 2; y: -330 }
    Item { id: below; x: deck.width / 2; y: deck.height + 420 }

    // The rest of the pack.
    Plate { y: 16; width: 460; height: 600; radius: 50; outline: 0; tone: ["#381e0d08", "#381e0d08"]; rotation: -6 }
    Picture { source: "cards/back"; rotation: -6 }

    Item { id: deckRoot; anchors.fill: parent }
}

import QtQuick
import Engine
import Kit

// The bar below the board: the settings, the three boosters and the player's coins.
Item {
    id: panel

    property string view: "BottomPanelView"
    property Item wildBoosterButtonView: wild
    property Item maxLoyaltyBoosterButtonView: maxLoyalty
    property Item undoBoosterButtonView: undo
    property Item settingsButton: settingsButton
    property Item buyCoinsButton: buyCoinsButton
    property Item coinsLabel: coins.label
    // Where the loyalty booster bursts.
    property Item rocketTarget: rocketTarget

    width: 1080
    height: 240

    Item {
        property string view: "VerticalPanelScaler"
        property Item panel: parent
        property int targetRectHeight: 240
    }
    Item { id: rocketTarget; x: 620; y: -1100 }
    Plate { x: -14; width: panel.width + 28; height: panel.height + 70; radius: 60; tone: Theme.teal }

    Item {
        y: (panel.height - height) * 0.4
        width: panel.width
        height: 240

        // A tall screen has room for a tray under the buttons.
        Well { x: 158; y: -14; width: 638; height: 258; radius: 70; tone: ["#14797e", "#1f9a9c"]; visible: panel.height > 330 }
        IconButton { id: settingsButton; x: 22; y: 56; picture: "icons/gear"; tapSound: false }
        BoosterButton { id: wild; x: 172; y: 26; picture: "boosters/wild" }
        BoosterButton { id: maxLoyalty; x: 382; y: 26; picture: "boosters/max-loyalty" }
        BoosterButton { id: undo; x: 592; y: 26; picture: "boosters/undo" }
        Pressable {
            id: buyCoinsButton

            x: 812
            y: 60
            width: 252
            height: 120
            tapSound: false
            scale: pressed ? 0.94 : 1

            Counter { id: coins; y: 16; width: 252; height: 88 }
            Plate {
                x: 50
                y: 68
                width: 48
                height: 48
                radius: 24
                outline: 5
                tone: Theme.green

                Picture { anchors.centerIn: parent; width: 32; source: "icons/plus" }
            }
        }
    }
}

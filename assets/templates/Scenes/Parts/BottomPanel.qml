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
    readonly property real lowestDrawer: 70
    readonly property bool hasDrawers: height >= 380

    width: 1080
    height: 240

    Item {
        property string view: "VerticalPanelScaler"
        property Item panel: parent
        property int targetRectHeight: 240
    }
    Item { id: rocketTarget; x: 620; y: -1100 }
    Plate { x: -14; width: panel.width + 28; height: panel.height + 70; radius: 60; tone: Theme.teal }

    // A tall screen shows more of the kitchen counter that the bar is: its drawers.
    Row {
        id: drawers

        x: 24
        y: buttons.y + buttons.height + 26
        height: panel.height - y - 24
        spacing: 18
        visible: panel.hasDrawers

        Repeater {
            model: 3

            Plate {
                width: 332
                height: Math.max(drawers.height, panel.lowestDrawer)
                radius: 32
                outline: 6
                tone: ["#2fb3b0", "#1c9496"]

                Plate { anchors.centerIn: parent; width: 140; height: 34; radius: 17; outline: 6; tone: Theme.gold }
            }
        }
    }

    Item {
        id: buttons

        y: panel.hasDrawers ? 20 : (panel.height - height) * 0.4
        width: panel.width
        height: 240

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

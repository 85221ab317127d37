import QtQuick
import Engine
import Kit

// The booster that opens covered cards, and how many more it will open.
Item {
    property string view: "BlockerCounterView"
    property Item amountText: badge.label

    width: 130
    height: 130

    Plate { anchors.fill: parent; radius: 36; tone: Theme.purple; gloss: 0.4; shadow: 8 }
    Picture { anchors.centerIn: parent; width: 100; source: "boosters/anti-game-card" }
    Badge { id: badge; x: 76; y: 84; text: "3" }
}

import QtQuick
import "Parts"

// Up to three chains, each of which wants a tap of its own.
Item {
    property string view: "ChainCardBlockerView"
    property list<Item> animators: [middle, upper, lower]

    width: 500
    height: 640

    ChainLink { id: lower; x: -30; y: 450; rotation: 7; showsHand: middle.gone > 0 && upper.gone > 0 }
    ChainLink { id: middle; x: -30; y: 264; rotation: -9; showsHand: true }
    ChainLink { id: upper; x: -30; y: 78; rotation: 7; showsHand: middle.gone > 0 }
}

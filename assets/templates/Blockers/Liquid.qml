import QtQuick
import Engine
import Kit
import "Parts"

// Spilt sauce, which thins with every stroke.
Cover {
    id: sauce

    property string view: "LiquidCardBlockerView"
    property Item animator: sauce
    property Item swipeVfx: drops
    property Item swipeVfxPivot: pivot
    property real swipeDistance: 0.7
    property real blend: 0

    isOpen: blend >= 1

    PointerArea { anchors.fill: parent; anchors.margins: -20 }
    Picture {
        source: "blockers/liquid"
        opacity: (1 - 0.45 * sauce.blend) * (1 - sauce.gone)
        scale: 1 - 0.22 * sauce.blend
        rotation: 7 * Motion.wave(sauce.blend, 0.8)
    }
    Item {
        id: pivot

        x: 250
        y: 320

        Sparks { id: drops; pictures: ["blockers/drop"]; count: 9; sparkSize: 90; reach: 440; spread: 110; duration: 0.3 }
    }
    Hand { cover: sauce; x: 250 + 130 * Motion.wave(progress, 2); y: 340 }
}

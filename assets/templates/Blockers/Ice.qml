import QtQuick
import Engine
import Kit
import "Parts"

// A block of ice that cracks further with every tap.
Cover {
    id: ice

    property string view: "IceCardBlockerView"
    property Item animator: ice
    property real health: 1

    isOpen: health <= 0
    onHealthChanged: {
        if (health < 1)
            shards.burst()
        if (health < 1 && health > 0)
            play("Entry")
    }

    PointerArea { anchors.fill: parent; anchors.margins: -20 }
    Item {
        anchors.fill: parent
        opacity: 1 - Motion.settle(ice.gone)
        scale: 1 + 0.15 * ice.gone

        Picture { source: "blockers/ice" }
        Picture {
            visible: ice.health < 1
            source: "blockers/ice-crack-" + (ice.health > 0.6 ? 1 : ice.health > 0.4 ? 2 : 3)
        }
    }
    Sparks {
        id: shards

        anchors.centerIn: parent
        pictures: ["blockers/ice-shard"]
        count: ice.isOpen ? 14 : 6
        sparkSize: ice.isOpen ? 150 : 80
        reach: ice.isOpen ? 460 : 260
        fall: 120
        duration: 0.3
    }
    Hand { cover: ice; taps: true; x: 330; y: 400 }
}

import QtQuick
import Engine
import Kit

// The bombs that drift over the whole board, and the glare that an explosion leaves.
Item {
    property string view: "LevelBlockersView"
    property Item bombLevelBlocker: bombs

    Item {
        id: bombs

        property string view: "BombLevelBlockerView"
        property Item containerBomb: container
        property Item disabledPanel: glare

        property Component bombPrefab: Animator {
            id: bomb

            objectName: "bomb"
            width: 220
            height: 220
            initial: "Drift"
            restartOnShow: true

            AnimatorState { id: drift; name: "Drift"; duration: 1.2; loop: true }
            AnimatorState { id: explosion; name: "Explosion"; trigger: "Explosion"; duration: 0.55; onEntered: smoke.burst() }

            Item {
                anchors.fill: parent
                visible: drift.active
                rotation: 12 * Motion.wave(drift.progress, 1)

                Picture { width: bomb.width; source: "blockers/bomb" }
                Sparks { x: 180; y: 32; loops: drift.active; count: 3; sparkSize: 44; reach: 70 }
                PointerArea { x: 15; y: 45; width: 165; height: 165 }
            }
            Sparks { id: smoke; anchors.centerIn: parent; pictures: ["icons/puff"]; count: 7; sparkSize: 170; reach: 330 }
            Picture {
                anchors.centerIn: parent
                width: 520
                source: "blockers/explosion"
                visible: explosion.active && explosion.progress < 1
                scale: 0.3 + 0.7 * Motion.spring(Motion.span(explosion.progress, 0, 0.5))
                opacity: 1 - Motion.span(explosion.progress, 0.55, 1)
            }
        }

        anchors.fill: parent
        visible: false

        Rectangle { id: glare; anchors.fill: parent; color: "#e6fff3d6"; visible: false }
        Item { id: container; anchors.fill: parent }
    }
}

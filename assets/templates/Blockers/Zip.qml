import QtQuick
import Engine
import Kit
import "Parts"

// A denim sleeve whose halves part behind the pull.
Cover {
    id: zip

    property string view: "ZipCardBlockerView"
    property Item animator: zip
    property Item slider: slider
    property real blend: 0

    isOpen: blend > 0.95
    breakingTime: 0.2

    Repeater {
        model: [-1, 1]

        Picture {
            required property int modelData

            x: (modelData + 1) * 125 + modelData * 200 * zip.gone
            source: modelData < 0 ? "blockers/zip-left" : "blockers/zip-right"
            opacity: 1 - zip.gone
            transformOrigin: modelData < 0 ? Item.BottomRight : Item.BottomLeft
            rotation: modelData * 13 * zip.blend
        }
    }

    // The pull follows the way that the finger has gone, wherever it came down: a tap opens nothing.
    MouseArea {
        id: slider

        readonly property real travel: 400
        property real value: 0
        property real lastY: 0

        anchors.fill: parent
        onPressed: mouse => lastY = mouse.y
        onPositionChanged: mouse => {
            value = Math.max(0, Math.min(1, value + (mouse.y - lastY) / travel))
            lastY = mouse.y
        }
    }
    Picture {
        x: 250 - width / 2
        y: 10 + slider.travel * zip.blend
        width: 210
        source: "blockers/zip-pull"
        opacity: 1 - zip.gone
        scale: slider.pressed ? 1.12 : 1
    }
    Hand {
        readonly property var yCurve: [[0.1, 170], [0.8, 560]]

        cover: zip
        x: 250
        y: Motion.keys(progress, yCurve)
        rotation: -zip.rotation
        visible: zip.isWaiting && !slider.pressed
    }
}

import QtQuick
import Engine
import Kit

// The place of one furnishing. At an upgrade a hammer raises a cloud of dust, out of which the new piece springs.
Item {
    id: furnishing

    required property string itemId
    // The middle of its control, in the restaurant.
    required property point controlAt

    property string view: "WorldItemViewContainer"
    property Item inWorldRoot: inWorldRoot
    property Item upgradeContainer: control

    readonly property real work: Motion.span(upgrading.progress, 0, 0.3)
    readonly property real reveal: Motion.span(upgrading.progress, 0.3, 1)

    Animator {
        id: animator

        AnimatorState { id: upgrading; name: "Upgrade"; trigger: "update"; duration: 2.05; next: "Rest" }
        AnimatorState { name: "Rest" }
    }

    Picture {
        readonly property var scaleCurve: [[0, 0.3], [0.2, 1]]
        readonly property var opacityCurve: [[0.55, 1], [1, 0]]

        anchors.centerIn: parent
        width: 560
        visible: furnishing.reveal > 0
        source: "icons/rays"
        rotation: 70 * furnishing.reveal
        scale: Motion.keys(furnishing.reveal, scaleCurve)
        opacity: Motion.keys(furnishing.reveal, opacityCurve)
    }

    Item {
        id: body

        readonly property real squash: 0.07 * Math.abs(Motion.wave(furnishing.work, 1.5))
            + Motion.keys(furnishing.reveal, squashCurve)
        readonly property var squashCurve: [[0, 0], [0.02, 0.2], [0.14, -0.14], [0.27, 0.07], [0.4, -0.03], [0.52, 0]]

        anchors.fill: parent
        transform: Scale {
            origin.x: body.width / 2
            origin.y: body.height
            xScale: 1 + 0.6 * body.squash
            yScale: 1 - body.squash
        }

        Item { id: inWorldRoot; anchors.fill: parent }
        Item { id: iconRoot; anchors.fill: parent }
    }

    Item {
        parent: furnishing.parent?.effectLayer ?? furnishing
        x: furnishing.x + furnishing.width / 2
        y: furnishing.y + furnishing.height / 2

        Repeater {
            model: upgrading.active ? 9 : 0

            Picture {
                required property int index
                readonly property real spread: 0.27 + 0.3 * Motion.settle(furnishing.reveal)
                readonly property real angle: index * 2 * Math.PI / 8

                x: (index < 8 ? Math.cos(angle) * furnishing.width * spread : 0) - width / 2
                y: (index < 8 ? Math.sin(angle) * furnishing.height * spread : 0) - width / 2
                width: 260
                source: "icons/puff"
                rotation: index * 80 + 160 * upgrading.progress
                scale: Motion.span(furnishing.work, 0.1 + 0.5 * Motion.scatter(index), 0.95)
                       * (1 - Motion.span(furnishing.reveal, 0, index < 8 ? 0.25 : 0.1))
                visible: scale > 0
            }
        }
        Picture {
            x: 10
            y: -190
            width: 210
            visible: upgrading.active && scale > 0
            source: "icons/hammer"
            transformOrigin: Item.BottomRight
            rotation: 25 - 65 * Math.abs(Motion.wave(furnishing.work, 1.5))
            scale: Motion.span(furnishing.work, 0, 0.1) - Motion.span(furnishing.reveal, 0, 0.08)
        }
        Sparks {
            property bool isDue: furnishing.reveal > 0

            pictures: ["icons/star", "icons/spark", "icons/spark"]
            count: 14
            sparkSize: 84
            reach: 400
            fall: 120
            duration: 1.1
            onIsDueChanged: if (isDue) burst()
        }
    }

    UpgradeControl {
        id: control

        readonly property var scaleCurve: [[0, 1], [0.06, 0], [0.72, 0], [0.85, 1.12], [0.94, 1]]

        parent: furnishing.parent?.controlLayer ?? furnishing
        x: furnishing.controlAt.x - width / 2
        y: furnishing.controlAt.y - height / 2
        currentIconRoot: iconRoot
        iconUpgradeAnimator: animator
        scale: (0.6 + 0.4 * parent.opacity) * Motion.keys(upgrading.progress, scaleCurve)
    }
}

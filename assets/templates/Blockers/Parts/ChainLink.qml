import QtQuick
import Engine
import Kit

// One locked chain across a card. A tap snaps it in the middle.
Cover {
    id: chain

    property bool showsHand: false

    objectName: "chain"
    width: 560
    height: 112
    breakingTime: 0.22

    AnimatorState { name: "Click"; trigger: "Click"; next: "Breaking"; onEntered: sparks.burst() }

    PointerArea {
        anchors.fill: parent
        anchors.margins: -28
        enabled: chain.gone === 0
        onClicked: chain.play("Click")
    }
    Repeater {
        model: [-1, 1]

        Item {
            required property int modelData

            x: (modelData + 1) * width / 2 + modelData * 70 * chain.gone
            width: chain.width / 2
            height: chain.height
            clip: true
            opacity: 1 - chain.gone * chain.gone
            transformOrigin: modelData < 0 ? Item.Left : Item.Right
            rotation: -modelData * 40 * chain.gone

            Picture { x: parent.modelData < 0 ? 0 : -parent.width; width: chain.width; source: "blockers/chain" }
        }
    }
    Sparks { id: sparks; anchors.centerIn: parent; count: 8; reach: 190; duration: 0.3 }
    Hand { cover: chain; taps: true; x: 300; y: 80; visible: chain.showsHand && chain.isWaiting }
}

import QtQuick
import Kit

// The restaurant's striped awning, let down over the whole screen.
Popup {
    id: popup

    view: "LevelLoadingPopupView"
    property Item animator: animator

    readonly property real lowered: falling.active ? Motion.settle(falling.progress) : 1 - Math.pow(lifting.progress, 2)

    dimmer.visible: false
    springs: false
    fades: false

    Animator {
        id: animator

        initial: "idle"

        AnimatorState { id: falling; name: "idle"; duration: 0.4; next: "shut" }
        AnimatorState { id: waiting; name: "shut"; duration: 0.9; loop: true }
        AnimatorState { id: lifting; name: "close"; trigger: "close"; duration: 0.45 }
    }

    Item {
        id: cloth

        readonly property int stripes: 7
        readonly property real stripeWidth: width / stripes

        y: (popup.lowered - 1) * (height + stripeWidth)
        width: parent.width
        height: parent.height

        Repeater {
            model: cloth.stripes

            Item {
                id: stripe

                required property int index
                readonly property color dye: index % 2 === 0 ? "#e8483a" : "#fff3da"

                x: index * cloth.stripeWidth
                width: cloth.stripeWidth
                height: cloth.height

                Plate {
                    x: -Theme.outline / 2
                    y: stripe.height - height / 2
                    width: stripe.width + Theme.outline
                    height: stripe.width * 1.4
                    radius: width / 2
                    tone: [stripe.dye, stripe.dye]
                }
                Rectangle { anchors.fill: parent; color: stripe.dye }
                Rectangle { width: Theme.outline / 2; height: stripe.height; color: Theme.ink }
                Rectangle { x: stripe.width - width; width: Theme.outline / 2; height: stripe.height; color: Theme.ink }
            }
        }

        Plate {
            anchors.centerIn: parent
            width: 900
            height: 760
            radius: 90
            shadow: 20
            tone: Theme.teal

            Plate { anchors { fill: parent; margins: 32 } radius: 62 }
            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 70
                width: 740
                source: "brand/logo"
            }
            Repeater {
                model: ["ingredients/tomato", "ingredients/cheese", "ingredients/lettuce"]

                Picture {
                    required property int index
                    required property string modelData

                    x: 205 + index * 170
                    y: 540 - 44 * Math.sin(Math.PI * Motion.span(waiting.progress, index * 0.2, index * 0.2 + 0.45))
                    width: 150
                    source: modelData
                }
            }
        }
    }
}

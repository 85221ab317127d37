import QtQuick
import Kit

Popup {
    id: popup

    // From 0 to 1 as the player's yes sends the popup off. It then waits, unseen, until the loader has closed.
    readonly property real leaving: gone.active ? 1 : transition.active ? transition.progress : 0

    view: "GDPRView"
    property Item acceptButton: acceptButton
    property Item policyText: policyText
    property Item animator: animator

    opacity: 1 - Motion.span(leaving, 0.55, 1)
    dimmer.opacity: 0.5

    Animator {
        id: animator

        AnimatorState { id: transition; name: "Transition"; trigger: "Transition"; duration: 0.5; next: "Gone" }
        AnimatorState { id: gone; name: "Gone" }
    }

    PopupFrame {
        id: frame

        readonly property var scaleCurve: [[0, 1], [0.4, 1.05], [1, 0.6]]

        title: "Welcome!"
        closable: false
        enabled: popup.leaving === 0
        scale: Motion.keys(popup.leaving, scaleCurve)

        Well {
            width: frame.innerWidth
            height: 420

            Picture {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 325
                source: popup.leaving > 0 ? "characters/chef/cheering" : "characters/chef/teaching"
            }
        }
        InkLabel {
            width: frame.innerWidth
            size: Theme.largeText
            text: "The kitchen is open!"
        }
        Item {
            id: policyText

            property string view: "ClickableText"
            property Item text: policy

            width: frame.innerWidth
            height: policy.height

            InkLabel {
                id: policy

                width: parent.width
                wrap: true
                text: 'Before you start cooking, please read and accept our\n'
                    + '<link="https://dishwave.example/terms"><style=link>Terms of Use</style></link> and '
                    + '<link="https://dishwave.example/privacy"><style=link>Privacy Policy</style></link>.'
            }
        }
        Button {
            id: acceptButton

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Accept"
        }
    }
}

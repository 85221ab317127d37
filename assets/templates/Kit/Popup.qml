import QtQuick
import Engine
import "Motion.js" as Motion

// The root of every popup. It dims the screen and swallows the touches meant for it; what is put inside springs in,
// and shrinks away when the popup closes.
Item {
    id: popup

    default property alias content: body.data
    property string view
    readonly property alias popupAnimator: animator
    readonly property alias dimmer: dimmer
    readonly property alias opening: opening
    readonly property alias closing: closing
    // Off for a popup whose content only fades, or that moves it by `opening` and `closing` itself.
    property bool springs: true
    property bool fades: true
    // From 0 to 1 as the popup opens, and back as it closes.
    readonly property real presence: opening.active ? Motion.span(opening.progress, 0, 0.5) : 1 - closing.progress

    anchors.fill: parent

    Animator {
        id: animator

        initial: "Opening"

        AnimatorState { id: opening; name: "Opening"; duration: 0.32; next: "Shown" }
        AnimatorState { name: "Shown" }
        AnimatorState { id: closing; name: "Closing"; trigger: "Close"; duration: 0.15 }
    }

    Item {
        anchors.fill: parent
        opacity: popup.presence

        Rectangle {
            id: dimmer

            anchors.fill: parent
            color: Theme.dim
        }
        MouseArea {
            anchors.fill: parent
            onWheel: wheel => wheel.accepted = true
        }
    }

    Item {
        id: body

        anchors.fill: parent
        enabled: !closing.active
        opacity: popup.fades ? popup.presence : 1
        scale: !popup.springs ? 1 : opening.active ? 0.6 + 0.4 * Motion.spring(opening.progress)
                                                   : 1 - 0.2 * closing.progress
    }
}

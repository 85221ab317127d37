import QtQuick
import Kit

// A reward that pops in, a little after the one on its left.
Item {
    id: reward

    property string view: "RewardView"
    property Item mainIcon: mainIcon
    property Item failIcon: failIcon
    property Item amountLabel: amountLabel
    // In seconds.
    property real delay: 0
    readonly property real start: delay + x / 1200
    readonly property real longestWait: 2

    width: 200
    height: 220

    Animator {
        initial: "Arriving"

        AnimatorState { id: arriving; name: "Arriving"; duration: reward.longestWait }
    }

    Item {
        anchors.fill: parent
        scale: Motion.spring(Motion.span(arriving.progress * reward.longestWait, reward.start, reward.start + 0.35))

        Picture {
            id: mainIcon

            anchors.horizontalCenter: parent.horizontalCenter
            width: 150
            height: 150
        }
        Picture { id: failIcon; x: 118; y: 82; width: 72; source: "icons/cross" }
        Label {
            id: amountLabel

            anchors.bottom: parent.bottom
            width: parent.width
            height: 72
            size: 64
        }
    }
}

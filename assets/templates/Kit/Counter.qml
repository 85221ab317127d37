import QtQuick
import Engine
import "Motion.js" as Motion

// An amount of something: its picture over the left end of a pill. The number pops when it changes.
Item {
    id: counter

    property alias picture: icon.source
    readonly property alias icon: icon
    readonly property alias label: label
    // Keeps the number clear of whatever stands on the right end.
    property real rightPadding: 22

    implicitWidth: 250
    implicitHeight: 96

    Plate {
        x: icon.width / 3
        anchors.verticalCenter: parent.verticalCenter
        width: counter.width - x
        height: counter.height - 12
        radius: height / 2
    }
    Picture {
        id: icon

        width: counter.height
        source: "icons/coin"
    }
    InkLabel {
        id: label

        readonly property var scaleCurve: [[0, 1], [0.4, 1.25], [1, 1]]

        x: icon.width + 6
        width: counter.width - x - counter.rightPadding
        height: counter.height
        size: 48
        text: "0"
        scale: Motion.play(pop, scaleCurve, 1)
        onTextChanged: animator.play("Pop")
    }
    Animator {
        id: animator

        AnimatorState { id: pop; name: "Pop"; duration: 0.2 }
    }
}

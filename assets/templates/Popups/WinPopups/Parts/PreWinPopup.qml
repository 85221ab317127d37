import QtQuick
import Kit
import "../../Parts"

Popup {
    id: popup

    view: "LevelPreWinPopupView"
    property bool hard: false

    Animator {
        initial: "Cheering"

        AnimatorState { id: cheering; name: "Cheering"; duration: 2.2; onActiveChanged: if (active) stars.burst() }
    }

    Picture {
        anchors.centerIn: chef
        width: 1000
        source: "icons/rays"
        scale: Motion.settle(Motion.span(cheering.progress, 0, 0.3))
    }
    Sparks {
        id: stars

        anchors.centerIn: chef
        pictures: ["icons/star", "icons/spark", "icons/heart"]
        count: 18
        sparkSize: 110
        reach: 720
        fall: 260
        duration: 1.5
    }
    Picture {
        id: chef

        anchors.horizontalCenter: parent.horizontalCenter
        y: ribbon.y - height + 60 - 26 * Math.abs(Motion.wave(cheering.progress, 2))
        width: 600
        source: "characters/chef/cheering"
    }
    Ribbon {
        id: ribbon

        readonly property var scaleCurve: [[0.1, 1], [0.2, 1.28], [0.3, 1.2]]

        anchors { centerIn: parent; verticalCenterOffset: 170 }
        width: 840
        scale: Motion.keys(cheering.progress, scaleCurve)
        tone: popup.hard ? Theme.purple : Theme.red
        text: "WELL DONE!"

        HardTag { anchors.horizontalCenter: parent.horizontalCenter; y: 150; rotation: 0; visible: popup.hard }
    }
}

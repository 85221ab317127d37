import QtQuick
import Engine
import Kit

// The level's clock, over a strip of the time that is left. When time is short it turns red and throbs.
Animator {
    id: clock

    property string view: "LimitTimeView"
    property Item animator: clock
    property Item timerLabel: timerLabel
    property Item imageTime: imageTime
    property bool isInfinite: false
    property bool endTime: false

    width: isInfinite ? 170 : 250
    height: 140

    AnimatorState { id: alarm; name: "Alarm"; when: clock.endTime; loop: true; duration: 1 }

    Plate {
        readonly property var scaleCurve: [[0, 1], [0.15, 1.14], [0.6, 1]]

        anchors { fill: parent; margins: -12 }
        radius: 72
        outline: 0
        tone: Theme.gold
        visible: clock.endTime
        scale: Motion.keys(alarm.progress, scaleCurve)
    }
    Plate {
        readonly property var scaleCurve: [[0, 1], [0.12, 1.1], [0.4, 1]]

        anchors.fill: parent
        radius: 60
        edge: 12
        gloss: 0.33
        tone: clock.endTime ? Theme.red : Theme.teal
        scale: Motion.keys(alarm.progress, scaleCurve)

        Label {
            id: timerLabel

            y: 14
            width: parent.width
            height: 76
            size: 68
            text: "01:30"
            visible: !clock.isInfinite
            color: clock.endTime ? Theme.gold[0] : "white"
            outlineColor: clock.endTime ? "#7a0f0f" : Theme.ink
        }
        ProgressBar {
            id: imageTime

            x: 48
            y: 93
            width: 154
            height: 20
            outline: 4
            value: 1
            fillTone: clock.endTime ? Theme.gold : Theme.green
            visible: !clock.isInfinite
        }
        Picture { x: 29; y: 10; width: 112; source: "icons/infinity"; visible: clock.isInfinite }
    }
}

import QtQuick
import Engine
import Kit

// One of the lobby's counters, all of which is a button for getting more.
Pressable {
    id: frame

    property alias picture: counter.picture
    readonly property alias counter: counter
    readonly property alias plus: plus

    height: 124
    scale: pressed ? 0.94 : 1

    Counter {
        id: counter

        anchors.centerIn: parent
        width: frame.width
        height: 104
        rightPadding: plus.visible ? plus.width + 12 : 26
    }
    Plate {
        id: plus

        anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
        width: 74
        height: 76
        radius: 37
        outline: 5
        edge: 5
        gloss: 0.3
        tone: Theme.green

        Picture { x: 15; y: 13; width: 44; source: "icons/plus" }
    }
}

import QtQuick
import Kit

// The mark of a hard level.
Item {
    width: 170
    height: 190
    rotation: -10

    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 140
        source: "icons/skull"
    }
    Badge {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        text: "HARD"
    }
}

import QtQuick
import Engine

// A switch whose knob shows a tick when it is on and a cross when it is off.
Pressable {
    id: toggle

    implicitWidth: 210
    implicitHeight: Theme.touchTarget
    checkable: true

    Plate {
        anchors.centerIn: parent
        width: toggle.width
        height: 84
        radius: 42
        tone: toggle.checked ? Theme.green : Theme.trough
    }
    Plate {
        x: toggle.checked ? toggle.width - width : 0
        width: toggle.height - edge
        height: toggle.height
        radius: width / 2
        edge: 8

        Behavior on x { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

        Picture {
            x: (parent.width - width) / 2
            y: x
            width: 60
            source: toggle.checked ? "icons/tick" : "icons/cross"
            tint: toggle.checked ? Theme.green[1] : "transparent"
        }
    }
}

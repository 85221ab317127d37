import QtQuick
import Engine

// A glossy button that stands on a thick edge and sinks when pressed. It shows its `text` or its `picture`;
// anything put inside it stands on its face and sinks with it.
Pressable {
    id: button

    default property alias content: face.data
    property alias label: label
    property alias textSize: label.size
    property alias picture: picture.source
    property var tone: Theme.green
    property real radius: height * 0.46
    property real edge: Math.round(height * 0.085)
    readonly property real sink: pressed ? edge * 0.8 : 0

    implicitWidth: 510
    implicitHeight: 170

    Plate {
        y: button.sink
        width: button.width
        height: button.height - y
        radius: button.radius
        edge: button.edge - y
        gloss: 0.33
        // Grey only when it alone is off, not while its whole popup is.
        tone: button.enabled || !button.parent?.enabled ? button.tone : Theme.grey
    }

    Item {
        id: face

        y: button.sink
        width: button.width
        height: button.height - button.edge

        Label {
            id: label

            anchors.centerIn: parent
            width: parent.width - 60
            size: Math.round(button.height * 0.48)
            text: button.text
        }
        Picture {
            id: picture

            anchors.centerIn: parent
            width: parent.height * 0.66
        }
    }
}

import QtQuick

// A few words in a speech bubble. The item is the point that the tail points down at.
Item {
    id: bubble

    property alias text: label.text
    readonly property alias label: label
    readonly property alias body: body

    Plate { x: -width / 2; y: -62; width: 52; height: 52; radius: 8; rotation: 45; tone: Theme.white }
    Plate {
        id: body

        x: -width / 2
        y: -height - 28
        width: 540
        height: label.height + 50
        tone: Theme.white

        InkLabel { id: label; anchors.centerIn: parent; width: body.width - 60; size: 44; wrap: true }
    }
    // Opens the outline where the tail leaves the body.
    Plate { x: -width / 2; y: -55; width: 38; height: 38; radius: 2; rotation: 45; outline: 0; tone: Theme.white }
}

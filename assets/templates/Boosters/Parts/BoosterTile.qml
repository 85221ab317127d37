import QtQuick
import Kit

// The square button that every booster stands on. What is put inside stands on its face.
Item {
    id: tile

    default property alias face: button.content
    property string view
    property Item selectButton: button
    property alias tone: button.tone
    property alias tapSound: button.tapSound

    width: 200
    height: 226

    Button {
        id: button

        x: 14
        y: 14
        width: 172
        height: 184
        radius: 52
        tone: Theme.purple
    }
}

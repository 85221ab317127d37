import QtQuick
import Kit

// A goal or a limit: its picture, a figure below it, and a mark for met or missed.
Item {
    id: target

    property string view
    property alias picture: icon.source
    property alias text: countLabel.text
    property alias textColor: countLabel.color
    property Item countLabel: countLabel
    property Item goalAccepted: goalAccepted
    property Item goalFailed: goalFailed
    // Off to have the picture in the middle.
    property bool hasFigure: countLabel.visible && countLabel.text !== ""

    width: 190
    height: 220

    Picture {
        id: icon

        anchors.horizontalCenter: parent.horizontalCenter
        y: target.hasFigure ? 0 : (target.height - height) / 2
        width: 150

        Picture { id: goalAccepted; x: 92; y: 80; width: 76; source: "icons/check"; visible: false }
        Picture { id: goalFailed; x: 94; y: 82; width: 72; source: "icons/cross"; visible: false }
    }
    Label {
        id: countLabel

        anchors.bottom: parent.bottom
        width: parent.width
        height: 72
        size: 60
    }
}

import QtQuick

// The part of a full-screen parent that no notch or system bar covers.
Item {
    property string view: "SafeZoneFitter"
    property real minX: 0
    property real minY: 0
    property real maxX: 1
    property real maxY: 1

    x: parent.width * minX
    y: parent.height * (1 - maxY)
    width: parent.width * (maxX - minX)
    height: parent.height * (maxY - minY)
}

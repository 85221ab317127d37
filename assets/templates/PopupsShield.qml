import QtQuick

// Lies over a layer of popups while one is being made, and swallows the touches meant for what it will cover.
MouseArea {
    anchors.fill: parent
    z: 1000
    onWheel: wheel => wheel.accepted = true
}

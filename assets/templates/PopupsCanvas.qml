import QtQuick

// One layer of popups. Its `z` is multiplied by the layer's number.
Item {
    anchors.fill: parent
    z: 10
}

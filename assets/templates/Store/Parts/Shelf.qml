import QtQuick
import Kit

// The coloured strip along the bottom of a large bundle, which bears its name.
Plate {
    readonly property alias label: label

    y: parent.height - height
    width: parent.width
    height: 164
    radius: 46

    Label { id: label; x: 44; width: 590; height: parent.height; align: Qt.AlignLeft; size: 64 }
}

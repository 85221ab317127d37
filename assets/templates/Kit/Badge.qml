import QtQuick

// A small round tag for a count or a word, which widens with its text.
Plate {
    property alias text: label.text
    readonly property alias label: label

    implicitWidth: Math.max(height, label.implicitWidth + 36)
    implicitHeight: 68
    radius: height / 2
    outline: 6
    tone: Theme.red

    Label {
        id: label

        anchors.centerIn: parent
        size: 42
    }
}

import QtQuick

// A square button with a `picture`.
Button {
    implicitWidth: 124
    implicitHeight: 134
    radius: width * 0.32
    tone: Theme.teal
}

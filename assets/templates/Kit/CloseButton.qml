import QtQuick

IconButton {
    implicitWidth: 112
    implicitHeight: 122
    radius: width / 2
    tone: Theme.red
    picture: "icons/close"
}

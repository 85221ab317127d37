import QtQuick
import Kit

InkLabel {
    width: 300
    height: parent.height
    align: Qt.AlignLeft
    size: 42
}

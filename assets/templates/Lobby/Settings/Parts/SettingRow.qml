import QtQuick
import Kit

// A switch with its picture and its name.
Well {
    id: row

    property alias picture: icon.source
    property alias text: name.text
    readonly property alias toggle: toggle

    height: 160

    Picture { id: icon; x: 30; anchors.verticalCenter: parent.verticalCenter; width: 110; greyness: toggle.checked ? 0 : 1 }
    InkLabel { id: name; x: 170; anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText }
    Toggle {
        id: toggle

        anchors { right: parent.right; rightMargin: 30; verticalCenter: parent.verticalCenter }
        checked: true
        tapSound: false
    }
}

import QtQuick
import Kit

// A piece of news: an emblem, a sentence or two, and the one thing to do about it.
PopupFrame {
    id: frame

    property alias emblem: emblem.source
    property alias message: message.text
    readonly property alias button: button

    Well {
        width: frame.innerWidth
        height: 360

        Picture {
            anchors.centerIn: parent
            width: 350
            source: "icons/rays"
            tint: "white"
        }
        Picture {
            id: emblem

            anchors.centerIn: parent
            width: 260
        }
    }
    InkLabel {
        id: message

        width: frame.innerWidth
        wrap: true
    }
    Button {
        id: button

        anchors.horizontalCenter: parent.horizontalCenter
    }
}

import QtQuick
import Kit

Popup {
    view: "ErrorPopupView"
    property Item message: message
    property Item okButton: okButton
    property Item supportButton: supportButton
    property Item closeButton: frame.closeButton

    PopupFrame {
        id: frame

        title: "Oops!"
        closeButton.tapSound: false

        Well {
            width: frame.innerWidth
            height: 380

            Picture {
                anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                width: 300
                source: "characters/chef/sorry"
            }
        }
        InkLabel {
            id: message

            width: frame.innerWidth
            wrap: true
            text: "Something went wrong in the kitchen. Please try again in a moment."
        }
        Button {
            id: okButton

            anchors.horizontalCenter: parent.horizontalCenter
            text: "OK"
            tapSound: false
        }
        Button {
            id: supportButton

            anchors.horizontalCenter: parent.horizontalCenter
            width: 380
            height: 120
            tone: Theme.teal
            text: "Support"
            tapSound: false
        }
    }
}

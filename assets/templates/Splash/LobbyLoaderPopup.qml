import QtQuick
import Kit

Popup {
    view: "LobbyLoaderPopupView"
    property Item progressBar: progressBar
    property Item progressText: progressText

    springs: false
    dimmer.visible: false

    Animator {
        initial: "Arriving"

        AnimatorState { id: arriving; name: "Arriving"; duration: 0.5; next: "Resting" }
        AnimatorState { name: "Resting" }
    }

    Backdrop { source: "brand/splash" }

    // In the backdrop's own measures, so that both stay in their places on a screen of any height.
    Item {
        anchors.centerIn: parent
        width: 1080
        height: 2400

        Picture {
            x: 90
            y: 430
            source: "brand/logo"
            scale: arriving.active ? Motion.spring(arriving.progress) : 1
        }
        ProgressBar {
            id: progressBar

            x: 130
            y: 1960
            width: 820
            height: 96

            Label {
                id: progressText

                anchors.centerIn: parent
                text: "0%"
            }
        }
        Label {
            anchors { bottom: progressBar.top; bottomMargin: 10; horizontalCenter: parent.horizontalCenter }
            text: "Warming up the stove..."
        }
    }
}

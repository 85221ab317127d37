import QtQuick
import Kit
import "Parts"

Popup {
    view: "ConnectionErrorPopupView"
    property Item retryButton: frame.button
    property Item closeButton: frame.closeButton

    NoticeFrame {
        id: frame

        title: "Offline"
        emblem: "icons/offline"
        message: "We can't reach the restaurant. Check your internet connection and try again."
        button.text: "Retry"
    }
}

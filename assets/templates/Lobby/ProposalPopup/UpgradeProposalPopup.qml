import QtQuick
import Kit
import "../../Popups/Parts"

Popup {
    view: "UpgradeProposalPopupView"
    property Item closeButton: frame.closeButton
    property Item playButton: frame.button

    closing.duration: 0.333

    NoticeFrame {
        id: frame

        title: "Hammers"
        emblem: "icons/hammer"
        message: "Win levels to earn hammers, and use them to make your restaurant shine!"
        button.text: "Play"
        closeButton.tapSound: false
    }
}

import QtQuick
import Kit
import "Parts"

Popup {
    view: "UpgradeAppPopupView"
    property Item upgradeButton: frame.button
    property Item closeButton: frame.closeButton

    NoticeFrame {
        id: frame

        title: "Update time"
        closable: false
        emblem: "icons/update"
        message: "This version of Dishwave is off the menu. Please update to keep cooking. Your progress is safe."
        button.text: "Update"
    }
}

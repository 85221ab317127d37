import QtQuick
import Kit
import "Parts"

Popup {
    view: "UpgradeAppPopupView"
    property Item upgradeButton: frame.button
    property Item closeButton: frame.closeButton

    NoticeFrame {
        id: frame

        title: "New version!"
        emblem: "icons/update"
        message: "A new version of Dishwave is fresh out of the oven. Would you like a taste?"
        button.text: "Update"
    }
}

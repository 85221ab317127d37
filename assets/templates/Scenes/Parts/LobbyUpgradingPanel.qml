import QtQuick
import Engine
import Kit

// The bottom panel of the upgrade mode.
Item {
    id: panel

    property string view: "LobbyUpgradingBottomPanel"
    property Item backButton: backButton
    property Item autoUpgradeButton: autoUpgradeButton
    property Item textButtonUpgrade: autoUpgradeButton.label

    width: 1080
    height: 260

    Plate { x: -30; width: panel.width + 60; height: panel.height + 80; radius: 80; tone: Theme.teal }
    IconButton {
        id: backButton

        x: 48
        y: 54
        width: 156
        height: 166
        tone: Theme.red
        picture: "icons/close"
    }
    Button {
        id: autoUpgradeButton

        x: 250
        y: 52
        width: 780
        text: "Auto Upgrade"
        tapSound: false
    }
}

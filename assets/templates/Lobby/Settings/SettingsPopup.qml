import QtQuick
import Engine
import Kit
import "Parts"

Popup {
    view: "SettingsPopupView"
    property Item closeButton: frame.closeButton
    property Item musicToggle: music.toggle
    property Item soundToggle: sounds.toggle
    property Item hapticToggle: haptics.toggle
    property Item hapticPanel: haptics
    property Item supportButton: support
    property Item settingsSupport: account

    PopupFrame {
        id: frame

        title: "Settings"
        spacing: 28
        closeButton.tapSound: false

        SettingRow { id: music; width: frame.innerWidth; picture: "icons/music"; text: "Music" }
        SettingRow { id: sounds; width: frame.innerWidth; picture: "icons/sound"; text: "Sounds" }
        SettingRow { id: haptics; width: frame.innerWidth; picture: "icons/vibration"; text: "Vibration" }
        Button {
            id: support

            anchors.horizontalCenter: parent.horizontalCenter
            height: 150
            tone: Theme.teal
            tapSound: false

            Row {
                anchors.centerIn: parent
                spacing: 20

                Picture { anchors.verticalCenter: parent.verticalCenter; width: 90; source: "icons/mail" }
                Label { anchors.verticalCenter: parent.verticalCenter; size: Theme.largeText; text: "Support" }
            }
        }
        Item {
            id: account

            property string view: "SettingsSupportPanel"
            property Item userInfoText: user
            property Item appVersionText: version
            property string userIdTextStyle: "SPRTID"
            property string copiedTextStyle: "CopSucc"

            width: frame.innerWidth
            height: Math.max(Theme.touchTarget, lines.height)

            Column {
                id: lines

                spacing: 6

                InkLabel {
                    id: user

                    width: account.width
                    size: 36
                    wrap: true
                    color: Theme.faintInk
                    styles: ({ "SPRTID": { color: Theme.ink }, "CopSucc": { color: Theme.green[1] } })
                }
                InkLabel { id: version; width: account.width; size: 36; color: Theme.faintInk }
            }
            PointerArea { anchors.fill: parent }
        }
    }
}

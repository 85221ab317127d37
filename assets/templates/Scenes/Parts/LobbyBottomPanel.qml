import QtQuick
import Engine
import Kit

// The strip of the world's dishes above the lobby's row of buttons.
Item {
    id: panel

    property string view: "LobbyBottomPanelView"
    property Item playButton: play
    property Item playButtonLevelText: level
    property Item upgradeButton: upgrade
    property Item upgradeButtonAnimator: hammering
    property Item upgradeButtonNotification: badge
    property Item upgradeHammer: hammer
    property Item updateHammerDisabled: idleHammer
    property Item mapWorldsButton: map
    property Item settingsButton: settings
    property Item storeButton: store
    property Item buttonUnderConstruction: construction
    property Item dishesShowcasePanelView: showcase

    width: 1080
    height: 440

    component SideButton: IconButton { y: 284; width: 128; height: 138; tone: Theme.purple; tapSound: false }

    Plate { x: -30; y: 120; width: panel.width + 60; height: panel.height; radius: 80; tone: Theme.teal }
    DishesShowcase { id: showcase; x: 24 }

    SideButton { id: settings; x: 26; picture: "icons/gear" }
    SideButton { id: map; x: 172; picture: "icons/map" }
    SideButton { id: store; x: 926; picture: "icons/store" }
    SideButton {
        id: upgrade

        x: 780
        tone: Theme.gold

        Animator {
            id: hammering

            property bool upgrade: false

            AnimatorState { id: knocking; name: "Knocking"; when: hammering.upgrade; duration: 1.8; loop: true }
        }
        Picture {
            id: hammer

            readonly property var rotationCurve: [[0, 0], [0.1, 24], [0.15, -16], [0.25, 24], [0.3, -16], [0.42, 0]]

            anchors.centerIn: parent
            width: 90
            source: "icons/hammer"
            rotation: Motion.play(knocking, rotationCurve, 0)
        }
        Picture { id: idleHammer; anchors.centerIn: parent; width: 90; source: "icons/hammer"; greyness: 1; visible: false }
        Badge { id: badge; x: 84; y: -22; width: 58; height: 58; text: "!" }
    }

    Button {
        id: play

        x: 320
        y: 268
        width: 440
        height: 158
        visible: !construction.visible

        Row {
            anchors.centerIn: parent
            spacing: 12

            Label { size: 78; text: "Level" }
            Label { id: level; size: 78; text: "12" }
        }
    }
    Button {
        id: construction

        property string view: "ButtonUnderConstruction"
        property Item button: construction
        property Item toolTip: toolTip

        x: play.x
        y: play.y
        width: play.width
        height: play.height
        tone: Theme.wood
        textSize: 62
        text: "Coming soon"
        visible: false

        Bubble { id: toolTip; x: parent.width / 2; text: "New levels are in the oven. Come back soon!" }
    }
}

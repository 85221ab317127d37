import QtQuick
import Engine
import Kit

// Lives, coins and hammers.
Item {
    id: panel

    property string view: "LobbyTopPanelView"
    property Item heartsTimerFrameView: hearts
    property Item coinsFrameView: coins
    property Item hammersFrameView: hammers
    property Item flyRewardsAnimationHandler: flyRewards

    width: 1080
    height: 190

    component Currency: LobbyCounter {
        id: currency

        property string view: "CurrencyPanelView"
        property Item panelButton: currency
        property Item countText: counter.label
        property list<Item> images: [currency.counter.icon]
    }

    Plate { x: -30; y: -80; width: panel.width + 60; height: 246; radius: 80; shadow: 14; tone: Theme.teal }
    LobbyCounter {
        id: hearts

        property string view: "HeartsPanelView"
        property Item panelButton: hearts
        property Item heartsCount: lives
        property Item infinityImage: infinity
        property Item plusImage: plus
        property Item timerText: timer

        x: 26
        y: 18
        width: 340
        picture: "icons/life"
        counter.icon.scale: 1.2
        counter.icon.sharpness: 1.2
        // Its own label would pop at every tick of the clock.
        counter.label.visible: false

        Label { id: lives; y: 34; width: 104; height: 70; size: 50; text: "5" }
        Picture { id: infinity; x: 14; y: 32; width: 76; source: "icons/infinity"; visible: false }
        InkLabel {
            id: timer

            x: hearts.counter.label.x
            width: hearts.counter.label.width
            height: hearts.height
            size: 48
            text: "Full"
        }
    }
    Currency { id: coins; x: 386; y: 18; width: 360; picture: "icons/coin" }
    Currency { id: hammers; x: 766; y: 18; width: 288; picture: "icons/hammer"; plus.visible: panelButton.enabled || !panel.enabled }
    FlyRewards { id: flyRewards; x: 540; y: 900 }
}

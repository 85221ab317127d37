import QtQuick
import Kit

// What every bundle has: a picture, its coins and a button with its price. Each form places them.
Panel {
    property string view
    readonly property alias buyButton: buy
    readonly property Item costCoinText: buy.label
    readonly property alias coinRewardText: coins
    readonly property alias iconCoin: picture

    width: 980

    Picture { id: picture; z: 1; x: 24; y: 24; width: 270; height: 225; source: "bundles/coins-3" }
    Label { id: coins; z: 1; x: 24; y: 200; width: 270; size: Theme.largeText; color: Theme.gold[0]; text: "1,000" }
    Button {
        id: buy

        z: 1
        x: parent.width - width - 30
        y: parent.height - height - 24
        width: 280
        height: 116
        text: "$0.99"
        tapSound: false
    }
}

import QtQuick
import Kit

Panel {
    property string view: "WorldRewardItem"
    property Item rewardImage: image
    property Item rewardAmount: amount
    property Item infinitySymbol: infinity

    width: 256
    height: 310

    Well { x: 24; y: 24; width: parent.width - 2 * x; height: 186; radius: 30 }
    Picture { id: image; x: 43; y: 32; width: 170; source: "icons/coin" }
    Picture { id: infinity; x: 160; y: -30; width: 116; source: "icons/infinity" }
    InkLabel { id: amount; x: 16; y: 212; width: parent.width - 2 * x; size: Theme.largeText; text: "500" }
}

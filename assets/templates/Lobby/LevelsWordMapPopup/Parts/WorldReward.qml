import QtQuick
import Kit

Panel {
    property string view: "WorldRewardItem"
    property Item rewardImage: image
    property Item rewardAmount: amount
    property Item infinitySymbol: infinity

    width: 256
    height: 310

    Picture { id: image; x: 38; y: 26; width: 180; source: "icons/coin" }
    Picture { id: infinity; x: 160; y: -30; width: 116; source: "icons/infinity" }
    InkLabel { id: amount; x: 16; y: 208; width: parent.width - 2 * x; size: Theme.largeText; text: "500" }
}

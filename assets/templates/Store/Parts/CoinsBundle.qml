import QtQuick
import Kit

Bundle {
    view: "BundleCoinsView"
    height: 190
    iconCoin { x: 50; y: 12; width: 200; height: 166 }
    coinRewardText { x: 290; y: 0; width: 340; height: 190; size: 84; align: Qt.AlignLeft }
    buyButton.y: 37
}

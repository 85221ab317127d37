import QtQuick
import Kit

Item {
    property string view: "PurchaseRewardItemView"
    property Item itemImage: image
    property Item infinityImage: infinity
    property Item amountText: amount
    property Item timeText: time

    width: 160
    height: 180

    Picture { id: image; x: 10; width: 140; source: "boosters/wild" }
    Picture { id: infinity; x: 96; y: -14; width: 72; source: "icons/infinity" }
    Label { id: amount; y: 120; width: parent.width; text: "3" }
    Label { id: time; y: 120; width: parent.width; text: "1h" }
}

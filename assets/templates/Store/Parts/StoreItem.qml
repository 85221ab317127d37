import QtQuick
import Kit

Item {
    property string view: "StoreItemView"
    property Item image: image
    property Item amountText: amount
    property Item infinity: infinity

    width: 112
    height: 104

    Picture { id: image; x: 4; width: 100; source: "boosters/wild" }
    Label { id: amount; anchors { right: parent.right; bottom: parent.bottom } size: 44; text: "3" }
    Picture { id: infinity; x: parent.width - width; y: parent.height - height + 10; width: 60; source: "icons/infinity" }
}

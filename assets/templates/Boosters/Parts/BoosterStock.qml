import QtQuick
import Kit

// A booster with only its count.
BoosterTile {
    view: "BoosterInventory"
    property alias picture: icon.source
    property Item boosterAmountLabel: amount.label

    Picture { id: icon; anchors.centerIn: parent; width: 128 }
    Badge { id: amount; x: 186 - width; y: 126; text: "3" }
}

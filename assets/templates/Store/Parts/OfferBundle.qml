import QtQuick
import Kit

Bundle {
    view: "BundleOfferView"
    property Item container: icons
    property Component boosterItem: StoreItem {}

    height: 450
    tone: Theme.gold

    Picture { x: 4; width: 310; source: "icons/rays" }
    Shelf { tone: Theme.purple; label.text: "Special offer" }
    Plate {
        x: 320
        y: 44
        width: 620
        height: 200

        Row { id: icons; anchors.centerIn: parent; spacing: 8; scale: Math.min(1.2, 580 / width) }
    }
}

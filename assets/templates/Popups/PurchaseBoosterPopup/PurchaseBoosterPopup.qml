import QtQuick
import Kit

Popup {
    id: popup

    view: "PurchaseBoosterPopupView"
    property Item closeButton: frame.closeButton
    property Item lot1Root: lot1.root
    property Item lot1Price: lot1.price
    property Item lot1Button: lot1.button
    property Item lot2Root: lot2.root
    property Item lot2Price: lot2.price
    property Item lot2Button: lot2.button
    // The booster's own template knows what to say about it.
    readonly property Item booster: lot1.root.children[0] ?? null

    closing.duration: 0.384

    component Lot: Well {
        property Item root: slot
        property Item price: buy.label
        property Item button: buy

        width: 352
        height: 520

        Picture { anchors.centerIn: slot; width: 350; source: "icons/rays" }
        Item {
            id: slot

            anchors.horizontalCenter: parent.horizontalCenter
            y: 70
            width: 200
            height: 226
            scale: 1.4
        }
        Button {
            id: buy

            anchors { bottom: parent.bottom; bottomMargin: 24; horizontalCenter: parent.horizontalCenter }
            width: 304
            height: 136
            text: "<sprite=1>   200"
        }
    }

    PopupFrame {
        id: frame

        title: popup.booster?.title ?? "Boosters"

        InkLabel {
            width: frame.innerWidth
            wrap: true
            text: popup.booster?.description ?? ""
        }
        Row {
            spacing: 28

            Lot { id: lot1 }
            Lot { id: lot2 }
        }
    }
}

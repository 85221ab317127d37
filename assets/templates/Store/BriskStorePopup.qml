import QtQuick
import Kit
import "Parts"

// The store fills the screen: a market stall under an awning.
Popup {
    id: popup

    view: "StorePopupView"
    property Item closeButton: close
    property Item moreOffersButton: more
    property Item coinsCount: coins.label
    property Item shelves: shelves
    property Item scrollRect: scroll
    property Item loadingPanel: loading
    property Component bundleOfferPrefab: OfferBundle {}
    property Component bundleItemsPrefab: ItemsBundle {}
    property Component bundleCoinsPrefab: CoinsBundle {}

    springs: false
    dimmer.visible: false

    // Drawn as every other picture is: a gradient rectangle would be the only one of its kind in the game, and its
    // shader would be made in the store's first frame.
    Plate {
        anchors.fill: parent
        radius: 0
        outline: 0
        tone: Theme.wood
    }
    ScrollView {
        id: scroll

        y: 200 + 160 * (1 - Motion.settle(popup.presence))
        width: parent.width
        height: parent.height - 200

        Column {
            id: shelves

            width: scroll.width
            topPadding: 100
            bottomPadding: 50
            leftPadding: 50
            spacing: 40

            Button {
                id: more

                anchors.horizontalCenter: parent.horizontalCenter
                height: 130
                tone: Theme.teal
                text: "More offers"
                tapSound: false
            }
        }
    }
    Panel {
        id: loading

        anchors.centerIn: parent
        width: 760
        height: 460

        LoadingFill { x: 280; y: 60; width: 200 }
        InkLabel { y: 310; width: parent.width; text: "Stocking the shelves..." }
    }
    Picture { width: parent.width; source: "board/awning" }
    Counter { id: coins; x: 24; y: 64; width: 280 }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 36
        width: 400
        height: 156
        edge: 12
        gloss: 0.25
        tone: Theme.teal

        Label { width: parent.width; height: parent.height - parent.edge; size: Theme.titleText; text: "Store" }
    }
    CloseButton { id: close; x: parent.width - width - 36; y: 52; tapSound: false }
}

import QtQuick
import Kit

// The sandbox till's sheet, which slides up over all of the game's windows.
Popup {
    id: popup

    view: "TillSheetView"
    property Item titleLabel: title
    property Item priceLabel: price
    property Item confirmButton: confirm
    property Item cancelButton: cancel

    z: 50
    springs: false
    fades: false

    Plate {
        y: parent.height - 760 * Motion.settle(popup.presence)
        width: parent.width
        height: 860
        radius: 70
        tone: Theme.white

        Badge {
            anchors.horizontalCenter: parent.horizontalCenter
            y: -height / 2
            width: 460
            height: 96
            tone: Theme.gold
            text: "SANDBOX TILL"
            label.size: Theme.bodyText
        }
        Well {
            x: 60
            y: 100
            width: parent.width - 2 * x
            height: 220

            Picture { x: 30; y: 30; width: 160; source: "icons/store" }
            InkLabel { id: title; x: 220; width: 440; height: parent.height; align: Qt.AlignLeft; size: 60; text: "Bundle" }
            InkLabel { id: price; x: 680; width: 240; height: parent.height; align: Qt.AlignRight; size: Theme.largeText; text: "$0.99" }
        }
        InkLabel {
            y: 360
            width: parent.width
            size: 48
            text: "This is only pretend.\nNothing is charged, and no real money is used."
        }
        Button { id: cancel; x: 60; y: 540; width: 460; height: 150; tone: Theme.red; text: "Cancel" }
        Button { id: confirm; x: 560; y: 540; width: 460; height: 150; text: "Confirm" }
    }
}

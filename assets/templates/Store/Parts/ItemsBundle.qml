import QtQuick
import Kit

Bundle {
    view: "BundleItemsView"
    property Item nameBundleText: shelf.label
    property Item labelPopular: popular
    property Item labelBestValue: bestValue
    property Item containerPartBoosters: pieces
    property Item containerTimeBoosters: timed
    property Item containerLife: lives

    height: 470

    Shelf { id: shelf; tone: Theme.teal }
    Row {
        x: 630 - width / 2
        y: 26
        spacing: 16
        scale: Math.min(1, 640 / width)

        ItemContainer { id: pieces }
        ItemContainer { id: timed }
        ItemContainer { id: lives }
    }
    Badge { id: popular; z: 2; x: -14; y: -24; rotation: -5; text: "Most popular" }
    Badge { id: bestValue; z: 2; x: -14; y: -24; rotation: -5; tone: Theme.green; text: "Best value" }
}

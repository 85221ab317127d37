import QtQuick
import "Parts"

Restaurant {
    backdrop: "worlds/grill/backdrop"

    Furnishing {
        itemId: "item/grill/sign"
        x: 25; y: 195; width: 540; height: 345
        controlAt: Qt.point(466, 556)
    }
    Furnishing {
        itemId: "item/grill/grill"
        x: 475; y: 485; width: 340; height: 485
        controlAt: Qt.point(645, 1015)
    }
    Furnishing {
        itemId: "item/grill/jukebox"
        x: 808; y: 522; width: 270; height: 448
        controlAt: Qt.point(943, 1015)
    }
    Furnishing {
        itemId: "item/grill/counter"
        x: 10; y: 750; z: 2; width: 540; height: 410
        controlAt: Qt.point(410, 1215)
    }
    Furnishing {
        itemId: "item/grill/table"
        x: 0; y: 1112; z: 2; width: 300; height: 365
        controlAt: Qt.point(150, 1522)
    }
}

import QtQuick
import "Parts"

Restaurant {
    backdrop: "worlds/sushi/backdrop"

    Furnishing {
        itemId: "item/sushi/lantern"
        x: 684; y: 186; width: 390; height: 348
        controlAt: Qt.point(880, 560)
    }
    Furnishing {
        itemId: "item/sushi/showcase"
        x: 484; y: 538; width: 330; height: 432
        controlAt: Qt.point(649, 1015)
    }
    Furnishing {
        itemId: "item/sushi/bonsai"
        x: 800; y: 520; width: 280; height: 452
        controlAt: Qt.point(940, 1017)
    }
    Furnishing {
        itemId: "item/sushi/counter"
        x: 10; y: 750; z: 2; width: 540; height: 410
        controlAt: Qt.point(410, 1215)
    }
    Furnishing {
        itemId: "item/sushi/table"
        x: 0; y: 1112; z: 2; width: 300; height: 365
        controlAt: Qt.point(150, 1522)
    }
}

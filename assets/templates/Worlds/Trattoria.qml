import QtQuick
import "Parts"

Restaurant {
    backdrop: "worlds/trattoria/backdrop"

    Furnishing {
        itemId: "item/trattoria/lamp"
        x: 35; y: 186; width: 420; height: 345
        controlAt: Qt.point(490, 440)
    }
    Furnishing {
        itemId: "item/trattoria/oven"
        x: 738; y: 186; width: 340; height: 785
        controlAt: Qt.point(908, 1016)
    }
    Furnishing {
        itemId: "item/trattoria/fountain"
        x: 484; y: 520; width: 280; height: 452
        controlAt: Qt.point(624, 1017)
    }
    Furnishing {
        itemId: "item/trattoria/counter"
        x: 10; y: 750; z: 2; width: 540; height: 410
        controlAt: Qt.point(410, 1215)
    }
    Furnishing {
        itemId: "item/trattoria/table"
        x: 0; y: 1112; z: 2; width: 300; height: 365
        controlAt: Qt.point(150, 1522)
    }
}

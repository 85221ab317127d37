import QtQuick
import Engine

// A coin that fills up again and again, in the place of something that is still on its way.
Picture {
    property string view: "StoreLoadingIndicatorView"
    property Item loadingImage: fill

    width: 160
    source: "icons/coin"
    greyness: 1

    Picture {
        id: fill

        anchors.fill: parent
        source: parent.source
        fillFrom: Qt.BottomEdge
    }
}

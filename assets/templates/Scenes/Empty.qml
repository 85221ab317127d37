import QtQuick
import Kit

// What lies behind the consent popup and the loader.
Item {
    anchors.fill: parent

    Backdrop { source: "brand/splash" }
}

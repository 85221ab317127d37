import QtQuick
import Kit

// A ring that closes in on its middle, again and again.
Plate {
    property string view: "CircleEffect"

    width: 340
    height: width
    radius: width / 2
    outline: 14
    outlineColor: "white"
    tone: ["transparent", "transparent"]
}

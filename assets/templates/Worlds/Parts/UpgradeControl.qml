import QtQuick
import Engine
import Kit

// A furnishing's stars, one for each level, above the button that buys the next.
Item {
    id: control

    property string view: "WorldItemUpgradeViewContainer"
    required property Item currentIconRoot
    required property Item iconUpgradeAnimator
    property Item price: price
    property Item itemUpgradeButton: button
    property Item iconCompleteLevel: complete
    property var progressBars: Array.from(stars.children).map(place => place.star)

    width: 232
    height: 180

    Plate { width: control.width; height: 70; radius: 35; outline: 6 }
    Row {
        id: stars

        x: 16
        y: 9

        Star {}
        Star {}
        Star {}
        Star {}
    }
    Button {
        id: button

        x: 11
        y: 62
        width: 210
        height: 118
        radius: 40
        tapSound: false

        Picture { x: 22; y: 14; width: 80; source: "icons/hammer" }
        Label { id: price; x: 102; width: 90; height: parent.height; size: 62; text: "3" }
    }
    Picture { id: complete; anchors.horizontalCenter: parent.horizontalCenter; y: 60; width: 90; visible: false; source: "icons/check" }

    component Star: Picture {
        readonly property alias star: star

        width: 50
        source: "icons/star-empty"

        Picture { id: star; anchors.fill: parent; source: "icons/star" }
    }
}

import QtQuick
import Engine
import Kit

// The world's dishes along a bar that ends at the next restaurant.
Item {
    id: showcase

    property string view: "DishesShowcasePanelView"
    property Component recipePrefab: ShowcaseDish { width: showcase.pitch }
    property Item contentHolder: dishes
    property Item finalBlock: restaurant
    property Item scrollRect: scroll
    property Item visibleArea: scroll
    property Item titleLabelText: title
    property list<Item> toolTips: [leftTip, middleTip, rightTip]
    property Item progressBarHolder: barHolder
    property Item slider: bar
    property Item sparks: sparks
    readonly property real pitch: 190

    width: 1032
    height: 254

    component Tip: Bubble {
        property string view: "DishesToolTip"
        property int tooltipType
        property Item tooltipText: label

        y: 20
        visible: false
    }

    Panel { y: 30; width: showcase.width; height: showcase.height - y; shadow: 8 }
    ScrollView {
        id: scroll

        x: Theme.outline
        y: 40
        width: showcase.width - 2 * x
        height: 206

        Row {
            leftPadding: 10

            Row { id: dishes }
            ShowcaseRestaurant { id: restaurant; width: 1.5 * showcase.pitch }
        }
    }
    Item {
        id: barHolder

        ProgressBar {
            id: bar

            y: -height / 2
            // For each dish; with this excess, every step of the bar ends on a joint.
            width: showcase.pitch * 1.032
            height: 28
            outline: 5

            Item {
                x: bar.width * bar.value
                y: bar.height / 2

                Sparks { id: sparks; visible: false; loops: visible; count: 6; reach: 60; sparkSize: 40 }
            }
        }
    }
    Plate {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -10
        width: 560
        height: 64
        radius: 32
        outline: 6
        gloss: 0.25
        tone: Theme.red

        Label { id: title; anchors.centerIn: parent; size: Theme.smallText; text: "Play to open new recipes:" }
    }

    Tip { id: leftTip; tooltipType: 0; x: 80; body.x: -80 }
    Tip {
        id: middleTip

        tooltipType: 1
        body.x: Math.max(-x, Math.min(-body.width / 2, showcase.width - x - body.width))
    }
    // It is shown mirrored, which its text undoes.
    Tip {
        id: rightTip

        tooltipType: 2
        x: showcase.width - 80
        body.x: -80
        label.transform: Scale { origin.x: rightTip.label.width / 2; xScale: -1 }
    }
}

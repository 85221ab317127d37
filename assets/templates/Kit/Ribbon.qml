import QtQuick
import Engine

// A title on a banner with two swallow tails.
Item {
    id: ribbon

    property alias text: label.text
    readonly property alias label: label
    property var tone: Theme.red

    implicitWidth: 780
    implicitHeight: 176

    Repeater {
        model: 2

        Item {
            required property int index

            x: index === 0 ? 0 : ribbon.width - width
            y: 38
            width: 138
            height: 138

            Picture { anchors.fill: parent; mirrored: parent.index === 1; source: "kit/ribbon-tail" }
            Picture {
                anchors.fill: parent
                mirrored: parent.index === 1
                source: "kit/ribbon-cloth"
                tint: Qt.darker(ribbon.tone[1], 1.2)
            }
        }
    }

    Plate {
        x: 88
        width: ribbon.width - 2 * x
        height: 162
        radius: 40
        edge: 12
        gloss: 0.25
        tone: ribbon.tone

        Label {
            id: label

            x: 34
            width: parent.width - 2 * x
            height: parent.height - parent.edge
            size: Theme.titleText
        }
    }
}

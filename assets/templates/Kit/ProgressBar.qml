import QtQuick

// A trough that fills from the left, or from the bottom when it is higher than wide.
Plate {
    id: bar

    property real value: 0
    property var fillTone: Theme.green
    readonly property alias fill: fill

    implicitWidth: 400
    implicitHeight: 60
    radius: Math.min(width, height) / 2
    outline: 6
    tone: Theme.trough

    Plate {
        id: fill

        x: bar.outline
        y: bar.outline
        width: bar.width - 2 * x
        height: bar.height - 2 * y
        radius: bar.radius
        outline: 0
        gloss: bar.width > bar.height ? 0.3 : 0
        tone: bar.fillTone
        fillAmount: bar.value
        fillFrom: bar.width > bar.height ? Qt.LeftEdge : Qt.BottomEdge
    }
}

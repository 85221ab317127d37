import QtQuick

// The framed sheet of a popup, with its title and close button. What is put inside is stacked from top to bottom,
// each item as wide as `innerWidth` or centred by its anchors, and the frame grows to fit.
Item {
    id: frame

    default property alias content: column.data
    property alias title: ribbon.text
    readonly property alias titleLabel: ribbon.label
    readonly property alias closeButton: closeButton
    readonly property alias innerWidth: column.width
    property alias spacing: column.spacing
    property bool closable: true
    property var tone: Theme.teal
    property alias titleTone: ribbon.tone

    anchors.centerIn: parent
    implicitWidth: 900
    implicitHeight: column.y + column.height + 80

    Plate {
        y: 72
        width: frame.width
        height: frame.height - y
        radius: 80
        shadow: 16
        tone: frame.tone
    }
    Plate {
        x: 32
        y: 178
        width: frame.width - 2 * x
        height: frame.height - y - 32
        radius: 54
    }
    Ribbon {
        id: ribbon

        anchors.horizontalCenter: parent.horizontalCenter
        width: frame.width - 120
    }
    Column {
        id: column

        x: 84
        y: 230
        width: frame.width - 2 * x
        spacing: 36
    }
    CloseButton {
        id: closeButton

        x: frame.width - 96
        y: 120
        visible: frame.closable
    }
}

import QtQuick
import Kit

// A hollow with a row of things in its middle, which shrink if they are too many.
Well {
    id: tray

    default property alias content: row.data
    readonly property alias row: row

    width: parent.width
    height: 250

    Row {
        id: row

        anchors.centerIn: parent
        scale: Math.min(1, (tray.width - 30) / Math.max(1, width))
    }
}

import QtQuick
import Kit

// A hollow that is as wide as its icons need.
Well {
    property string view: "ItemContainerView"
    property Item panelTime: time
    property Item timeAmount: time.label
    property Item middleContainer: middle
    property Item topContainer: upper
    property Item downContainer: lower
    property Component itemPrefab: StoreItem {}

    width: rows.width + 36
    height: 250
    radius: 30

    Column {
        id: rows

        x: 18
        y: (parent.height - height) / 2 - (time.visible ? 8 : 0)

        Row { id: upper }
        Row { id: middle }
        Row { id: lower }
    }
    Badge {
        id: time

        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.bottom }
        width: 116
        height: 58
        tone: Theme.purple
        label.size: Theme.smallText
        text: "1h"
    }
}

import QtQuick
import Kit
import "Parts"

// The developer panel, above every popup.
Item {
    property string view: "OptionsPanelView"
    property Item optionsTab: tab
    property Item optionsCloseButton: frame.closeButton
    property Item sheet: sheet
    property Item rows: rows

    property Component headingRow: InkLabel {
        width: rows.width
        height: 50
        size: 42
        color: Theme.teal[1]
    }
    property Component actionRow: Button {
        width: text.length > 20 ? rows.width : (rows.width - rows.spacing) / 2
        height: Theme.touchTarget
        radius: 34
        textSize: Theme.smallText
        tone: Theme.purple
    }
    property Component switchRow: Pressable {
        id: switchRow

        width: rows.width
        height: Theme.touchTarget
        checkable: true

        RowName { width: 540; text: switchRow.text }
        Toggle { anchors.right: parent.right; enabled: false; checked: switchRow.checked }
    }
    property Component listRow: Item {
        id: listRow

        property string text
        property string value

        signal previous
        signal next

        width: rows.width
        height: Theme.touchTarget

        RowName { id: name; text: listRow.text }
        StepButton { id: back; objectName: listRow.text + " previous"; x: name.width; turn: -90; onClicked: listRow.previous() }
        InkLabel {
            anchors { left: back.right; right: forth.left; margins: 12 }
            height: parent.height
            size: 42
            text: listRow.value
        }
        StepButton { id: forth; objectName: listRow.text + " next"; anchors.right: parent.right; turn: 90; onClicked: listRow.next() }
    }

    anchors.fill: parent
    z: 100

    Button {
        id: tab

        x: parent.width - width + 30
        y: parent.height * 0.62
        width: 150
        height: Theme.touchTarget
        radius: 30
        opacity: 0.8
        tone: Theme.purple
        visible: !sheet.visible

        Label { x: 22; anchors.verticalCenter: parent.verticalCenter; size: 42; text: "DEV" }
    }

    MouseArea {
        id: sheet

        anchors.fill: parent
        visible: false

        Rectangle { anchors.fill: parent; color: Theme.dim }

        PopupFrame {
            id: frame

            width: 1000
            title: "Developer"
            tone: Theme.purple

            ScrollView {
                width: frame.innerWidth
                height: Math.min(rows.height, 1500)

                Flow { id: rows; width: frame.innerWidth; spacing: 16 }
            }
        }
    }
}

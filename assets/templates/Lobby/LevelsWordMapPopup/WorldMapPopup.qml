import QtQuick
import Kit
import "Parts"

// The restaurants as a chain of islands.
Popup {
    id: popup

    view: "WorldMapPopupView"
    property Item closeButton: close
    property Item closePanelButton: back
    property Component cardPrefab: WorldCard {}
    property Item container: islands
    property Item scrollRect: scroll
    property Item chefPanel: chef

    springs: false

    Backdrop { source: "map/sea" }
    ScrollView {
        id: scroll

        anchors.fill: parent

        Column { id: islands; width: popup.width; topPadding: 200; bottomPadding: chef.visible ? 620 : 380 }
    }

    Plate { x: -30; y: -80; width: popup.width + 60; height: 230; radius: 80; shadow: 14; tone: Theme.teal }
    Ribbon { anchors.horizontalCenter: parent.horizontalCenter; y: 34; width: 740; text: "World map" }
    CloseButton { id: close; x: popup.width - width - 30; y: 60; tapSound: false }

    Item {
        id: chef

        y: popup.height - 190
        visible: false

        Picture { x: 10; y: 40 - height; width: 340; source: "characters/chef/cheering" }
        Panel {
            x: 350
            y: -250
            width: 690
            height: 210

            InkLabel {
                anchors.centerIn: parent
                width: parent.width - 70
                size: 48
                wrap: true
                text: "Bravo, every restaurant shines! More are on their way."
            }
        }
    }
    Plate { x: -30; y: popup.height - 200; width: popup.width + 60; height: 300; radius: 80; tone: Theme.teal }
    Button {
        id: back

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: 680
        height: 146
        text: "To the restaurant"
        tapSound: false
    }
}

import QtQuick
import Engine
import Kit

// What every world is made of. Its furnishings are drawn in their order behind the chef, or before him with `z: 2`.
// In upgrade mode the room dims and the visitors step out of the picture, which leaves the stage to the furnishings.
Item {
    id: restaurant

    required property string backdrop
    default property alias furnishings: room.data

    property string view: "WorldView"
    property var worldItems: Array.from(room.children).filter(item => item instanceof Furnishing)
    property Item upgradeUIRoot: controls
    property list<Item> visitorItems: [first, second, third]
    property Item chefView: chef

    width: 1080
    height: 1920

    // Only as much of the backdrop is drawn as the screen shows.
    Picture {
        anchors.centerIn: parent
        width: parent.width
        height: restaurant.parent?.shownHeight ?? restaurant.height
        fit: Picture.Cover
        source: restaurant.backdrop
    }
    Rectangle { y: -240; width: 1080; height: 2400; color: "#1e0d08"; opacity: 0.42 * controls.opacity }

    Item {
        id: room

        readonly property Item effectLayer: effects
        readonly property Item controlLayer: controls

        Chef { id: chef; x: 100; y: 530; z: 1; upgradeCloud: cloud; cloudText: cloudText }
    }

    Item {
        opacity: 1 - controls.opacity

        Place { id: third; x: 814; y: 1020 }
        Place { id: second; x: 562; y: 1020 }
        Place { id: first; x: 310; y: 1020 }

        Animator {
            id: cloud

            x: 410
            y: 590
            width: 630
            height: 250
            visible: false
            initial: "Show"
            restartOnShow: true
            transformOrigin: Item.Left
            scale: Motion.spring(Motion.span(showing.progress, 0.65, 1))

            AnimatorState { id: showing; name: "Show"; duration: 1.2 }
            Panel { anchors.fill: parent; radius: 70 }
            Picture { x: -37; y: 110; rotation: 90; source: "bubbles/tail" }
            InkLabel { id: cloudText; anchors.fill: parent; anchors.margins: 30; wrap: true }
        }
    }

    Item { id: effects }
    Item { id: controls }

    // A place in the queue. Visitors come from the right, and leave to the left in front of the table.
    component Place: Item {
        readonly property alias spawnPoint: spawnPoint
        readonly property alias destroyPoint: destroyPoint

        width: 240
        height: 420

        Item { id: spawnPoint; x: 1210 - parent.x }
        Item { id: destroyPoint; x: -parent.x - 260; y: 380 }
    }
}

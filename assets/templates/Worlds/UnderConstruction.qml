import QtQuick
import Engine
import Kit

// Stands where the queue was, once every world is completed.
Item {
    width: 1080
    height: 1920

    Picture { x: 400; y: 870; width: 600; source: "worlds/under-construction" }
}

import QtQuick
import Engine
import Kit

// A furnishing at one of its levels. It wobbles when it is poked, and whatever is put inside it wobbles along.
Item {
    id: furniture

    property alias source: picture.source
    default property alias content: picture.data

    property string view: "WorldItemView"

    width: picture.width
    height: picture.height

    Animator {
        id: touch

        property string view: "AnimationTouch"
        property Item animator: touch

        anchors.fill: parent

        AnimatorState { id: poked; name: "Poked"; trigger: "tap"; duration: 0.5 }
        Picture {
            id: picture

            readonly property real squash: 0.05 * Motion.wave(poked.progress, 2) * (1 - poked.progress)

            transform: Scale {
                origin.x: picture.width / 2
                origin.y: picture.height
                xScale: 1 + picture.squash
                yScale: 1 - picture.squash
            }
        }
        PointerArea { anchors.fill: parent }
    }
}

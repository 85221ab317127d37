import QtQuick
import Kit

// A lesson over the paused board. Nothing here springs or fades as a whole: what the board lends to `container`
// must stay exactly where it was, and as bright.
Popup {
    id: tutorial

    default property alias highlights: highlights.data
    // Above what is lent, where the highlights are below it.
    property alias foreground: foreground.data
    readonly property alias teacher: teacher
    // How far below `chef`, which the view may move, the middle of the teacher is.
    property real drop: 0
    property alias hasButton: continueBtn.visible

    readonly property Item overlayDarkness: dimmer
    readonly property Item container: container
    readonly property Item chef: chef
    readonly property Item chiefText: teacher.speech
    readonly property Item continueBtn: continueBtn

    springs: false
    fades: false

    content: [
        Item {
            id: highlights

            anchors.fill: parent
            opacity: tutorial.presence
        },
        Item {
            id: container

            anchors.fill: parent
        },
        Item {
            id: foreground

            anchors.fill: parent
            opacity: tutorial.presence
        },
        Item {
            id: chef

            x: tutorial.width / 2
            y: tutorial.height / 2

            Teacher {
                id: teacher

                x: -width / 2
                y: tutorial.drop - height / 2
                presence: tutorial.presence
            }
        },
        Button {
            id: continueBtn

            x: (tutorial.width - width) / 2
            y: tutorial.height - height - 50
            width: 480
            height: 160
            text: "Continue"
            opacity: tutorial.presence
            scale: tutorial.opening.active ? Motion.spring(tutorial.opening.progress) : 1
        }
    ]
}

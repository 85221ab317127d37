import QtQuick
import Kit

// It takes touches at once, but shows itself only when the wait is long enough to notice.
Popup {
    view: "NetworkLoadingIndicatorView"
    property Item spinner: spinner

    opacity: appearing.active ? Motion.span(appearing.progress, 0.5, 1) : 1
    springs: false

    Animator {
        initial: "Appearing"

        AnimatorState { id: appearing; name: "Appearing"; duration: 0.45; next: "Shown" }
        AnimatorState { name: "Shown" }
    }

    Panel {
        anchors.centerIn: parent
        width: 280
        height: 280
        radius: 70

        Picture {
            id: spinner

            x: 45
            y: 45
            width: 190
            source: "icons/spinner"
            // It is turned anticlockwise, and its largest dot must lead.
            mirrored: true
        }
    }
}

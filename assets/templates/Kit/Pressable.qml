import QtQuick
import QtQuick.Templates as T

// The base of whatever is pressed. It has no look of its own.
T.AbstractButton {
    id: button

    // Off where the presenter plays the tap itself.
    property bool tapSound: true

    focusPolicy: Qt.NoFocus
    hoverEnabled: false

    Item {
        property string view: button.tapSound ? "ButtonTapSoundComponent" : ""
        property Item button: parent
    }
}

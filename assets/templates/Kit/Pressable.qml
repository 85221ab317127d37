import QtQuick

// The base of whatever is pressed. It has no look of its own.
Item {
    id: button

    property string text
    property bool checkable: false
    property bool checked: false
    // Off where the presenter plays the tap itself.
    property bool tapSound: true
    readonly property bool pressed: area.containsPress

    signal clicked
    signal toggled

    MouseArea {
        id: area

        property string view: button.tapSound ? "ButtonTapSoundComponent" : ""
        property Item button: parent

        anchors.fill: parent
        onClicked: {
            if (button.checkable) {
                button.checked = !button.checked
                button.toggled()
            }
            button.clicked()
        }
    }
}

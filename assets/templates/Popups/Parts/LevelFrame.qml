import QtQuick
import Kit

// The frame of the popups around a level: purple for a hard one, and with the chef looking over it if he has a mood.
PopupFrame {
    id: frame

    property bool hard: false
    property string chefMood

    anchors.verticalCenterOffset: chefMood ? 130 : 0
    width: 940
    spacing: 26
    tone: hard ? Theme.purple : Theme.teal

    data: [
        Picture {
            anchors { bottom: parent.top; bottomMargin: -40; horizontalCenter: parent.horizontalCenter }
            z: -1
            width: 340
            source: frame.chefMood ? "characters/chef/" + frame.chefMood : ""
        },
        HardTag { x: -44; y: 70; visible: frame.hard }
    ]
}

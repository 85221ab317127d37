import QtQuick
import Kit

// A reward on offer, with a tag that says what for.
Plate {
    id: label

    property string view: "MissionLabelView"
    property Item missionFrame: missionFrame
    property Item missionTypeText: missionFrame.label
    property Item rewardAmountText: rewardAmountText
    property Item rewardSprite: rewardSprite
    property alias tag: missionFrame.text
    property alias tagTone: missionFrame.tone

    width: 372
    height: 150
    tone: Theme.gold
    gloss: 0.2

    Row {
        anchors { centerIn: parent; verticalCenterOffset: missionFrame.visible ? 14 : 0 }
        spacing: 10

        Label { height: 96; size: 64; text: "+" }
        Label { id: rewardAmountText; height: 96; size: 64; text: "50" }
        Picture { id: rewardSprite; width: 96; height: 96; source: "icons/coin" }
    }
    Badge {
        id: missionFrame

        anchors.horizontalCenter: parent.horizontalCenter
        y: -28
        width: 310
        label.size: Theme.smallText
        text: "1ST TRY WIN"
    }
}

import QtQuick
import Engine
import Kit

// A booster's button, with a tag for what a use would take, or a lock.
Animator {
    id: booster

    property string view: "BoosterButtonView"
    property string picture: "boosters/wild"
    property bool isUnlock: true
    property bool undoActive: true
    property bool invitesTap: false
    readonly property bool isLit: isUnlock && undoActive

    property Item mainAnimator: booster
    property Item button: button
    property Item iconAnimator: icon
    property Item tapLockAnimator: lock
    property Item amountPanel: amount
    property Item amountText: amount.label
    property Item pricePanel: price
    property Item priceText: priceText
    property Item lockedByLevelPanel: lock
    property Item lockedByLevelText: unlockLevel.label
    property Item unlimitedTimePanel: unlimited
    property Item unlimitedTimeTextBg: timeLeft
    property Item unlimitedTimeText: timeLeft.label
    property Component flyingIcon: Item {
        Picture { anchors.centerIn: parent; width: 300; source: "icons/glow" }
        Sparks { loops: parent.visible; count: 6; reach: 140; duration: 0.4 }
        Picture { anchors.centerIn: parent; width: 140; source: booster.picture }
    }
    property Component rocket: RocketFlight {}

    // The tags along the lower edge.
    component Tag: Badge {
        x: (parent.width - width) / 2
        y: 144
        height: 58
        label.size: Theme.smallText
    }

    width: 186
    height: 186
    onIsLitChanged: if (isLit) play("Wake")

    AnimatorState { id: waking; name: "Wake"; duration: 0.35 }

    CircleEffect { anchors.centerIn: parent; width: 420; visible: booster.invitesTap }
    Button {
        id: button

        readonly property var scaleCurve: [[0, 1], [0.4, 1.1], [1, 1]]

        anchors.fill: parent
        radius: 56
        tone: booster.isLit ? Theme.purple : Theme.grey
        tapSound: false
        scale: Motion.play(waking, scaleCurve, 1)

        Animator {
            id: icon

            anchors.centerIn: parent
            width: 128
            height: 128

            AnimatorState { id: away; name: "Away"; trigger: "flyrocket"; duration: 0.9; next: "Return" }
            AnimatorState { id: returning; name: "Return"; duration: 0.3 }

            Picture {
                anchors.fill: parent
                source: booster.picture
                greyness: booster.isLit ? 0 : 1
                opacity: booster.isLit ? 1 : 0.55
                visible: !away.active
                scale: returning.active ? Motion.spring(returning.progress) : 1
            }
        }
    }

    Badge { id: amount; x: booster.width + 14 - width; y: 130; text: "3" }
    Plate {
        id: price

        x: 8
        y: 144
        width: 170
        height: 58
        radius: 29
        outline: 6
        tone: Theme.green
        visible: false

        Picture { x: -4; y: -3; width: 64; source: "icons/coin" }
        Label { id: priceText; x: 60; width: 94; height: parent.height; size: 42 }
    }
    Item {
        id: unlimited

        anchors.fill: parent
        visible: false

        Tag { id: timeLeft; tone: Theme.teal }
        Picture { x: 116; y: timeLeft.visible ? -26 : 120; width: 88; source: "icons/infinity" }
    }
    Animator {
        id: lock

        anchors.fill: parent
        visible: false

        AnimatorState { id: rattling; name: "Rattle"; trigger: "TapLock"; duration: 0.5 }

        Picture {
            readonly property var scaleCurve: [[0, 1], [0.2, 1.25], [1, 1]]

            x: 45
            y: 34
            width: 96
            source: "icons/lock"
            rotation: 20 * Motion.wave(rattling.progress, 3) * (1 - rattling.progress)
            scale: Motion.play(rattling, scaleCurve, 1)
        }
        Tag {
            id: unlockLevel

            readonly property var scaleCurve: [[0, 1], [0.3, 1.2], [1, 1]]

            tone: Theme.trough
            scale: Motion.play(rattling, scaleCurve, 1)
        }
    }
}

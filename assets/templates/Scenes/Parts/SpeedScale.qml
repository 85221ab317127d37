import QtQuick
import Engine
import Kit

// The speed scale: a tall bar with a mark for each unit, its save points and rewards, and the main prize on top.
Item {
    id: speedScale

    property string view: "SpeedScaleView"
    property Item slider: track
    property Item fillBar: fillBar
    property Item mainPrize: mainPrize
    property Item simpleSeparatorsParent: units
    property Item rewardsContainer: rewards
    property var rewardIds: ["CO", "card/wild", "ST"]

    property Component simpleSeparator: Mark {
        id: unit

        Plate { anchors.centerIn: parent; width: 34; height: 6; radius: 3; outline: 0; tone: Theme.white; opacity: unit.isPassed ? 0.9 : 0.55 }
    }
    property Component saveProgressSeparator: Mark {
        id: savePoint

        onIsPassedChanged: if (isPassed) sparks.burst()

        Plate { anchors.centerIn: parent; width: 96; height: 28; radius: 14; outline: 6; tone: savePoint.isPassed ? Theme.green : Theme.cream }
        Sparks { id: sparks; count: 8; reach: 120; sparkSize: 46 }
    }
    property Component bonusSeparator: Mark {
        property alias rewardId: prize.rewardId
        property Item prize: prize

        view: "BonusSeparator"

        ScalePrize { id: prize; anchors.centerIn: parent; width: 88 }
    }

    // A point on the bar's middle line.
    component Mark: Item {
        property string view: "Separator"
        property real heightPercentage: 0
        property bool isPassed: false

        x: (parent?.width ?? 0) / 2
        y: (parent?.height ?? 0) * (1 - heightPercentage)
    }

    width: 130
    height: 1150

    Plate {
        id: track

        property real value: 0

        x: 26
        y: 76
        width: 78
        height: speedScale.height - y
        radius: width / 2
        shadow: 10
        tone: Theme.trough
    }
    Plate {
        id: fillBar

        x: 35
        y: 100
        width: 60
        height: speedScale.height - 109
        radius: width / 2
        outline: 0
        tone: Theme.gold
        fillAmount: track.value
        fillFrom: Qt.BottomEdge
    }
    Item { id: units; x: 35; y: 100; width: 60; height: fillBar.height }
    Item { id: rewards; x: 35; y: 100; width: 60; height: fillBar.height }
    ScalePrize { id: mainPrize; width: 130; rewardId: "ST" }
}

import QtQuick
import Kit

// A goal or a limit with a word about it. Its picture is its middle, by which it flies.
Item {
    enum Type { MoneyGoal, HeartsGoal, RecipesGoal, TimeLimit, RecipesLimit, NoFailedChoosesLimit }

    property string view: "GoalHintView"
    property int goalType
    property Item amount: amount
    property alias picture: icon.source
    property alias text: amount.text
    // Says what a limit's figure means. It stays behind when the hint flies.
    property alias caption: caption.text
    readonly property bool isInRow: parent instanceof Row

    width: 250
    height: 190

    Picture { id: icon; anchors.centerIn: parent; width: 190 }
    Column {
        y: parent.height + 8
        width: parent.width
        visible: parent.isInRow

        Label { id: amount; width: parent.width; wrap: true; size: 58 }
        Label { id: caption; width: parent.width; wrap: true; size: amount.visible ? 44 : 58 }
    }
}

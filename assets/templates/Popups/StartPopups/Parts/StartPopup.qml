import QtQuick
import Kit
import "../../Parts"

Popup {
    view: "LevelStartPopupView"
    property alias hard: frame.hard
    property Item playButton: playButton
    property Item playLabel: playButton.label
    property Item closeButton: frame.closeButton
    property Item levelNameLabel: frame.titleLabel
    property Item restartPanel: restartPanel
    property Item preLevelBoostersRoot: upperBoosters
    property Item preLevelBoostersRoot2: lowerBoosters
    property Item collectCoinsGoalIcon: coins
    property Item collectHeartsGoalIcon: hearts
    property Item collectRecipesGoalIcon: recipes
    property Item limitTimeGoalIcon: time
    property Item limitRecipesGoalIcon: recipesLimit
    property Item limitNoFailMovesGoalIcon: noFail
    property Item missionLabel: missionLabel
    property Item hardLevelLabel: hardLevelLabel

    component TargetIcon: Target { view: "LevelStartPopupViewTargetIcon" }

    LevelFrame {
        id: frame

        title: "LEVEL 12"

        Row {
            id: restartPanel

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 18
            visible: false

            Picture { width: 100; source: "icons/life-broken" }
            InkLabel { height: 100; size: Theme.largeText; color: Theme.red[1]; text: "Level failed" }
        }
        InkLabel { width: frame.innerWidth; size: 56; text: "Goals"; visible: !restartPanel.visible }
        Tray {
            TargetIcon { id: recipes; picture: "icons/dish"; text: "5" }
            TargetIcon { id: hearts; picture: "icons/heart"; text: "20" }
            TargetIcon { id: coins; picture: "icons/coin"; visible: false }
            TargetIcon { id: time; picture: "icons/clock"; text: "01:30" }
            TargetIcon { id: recipesLimit; picture: "icons/limit-recipes"; visible: false }
            TargetIcon { id: noFail; picture: "icons/limit-no-fail"; visible: false }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: missionLabel.visible || hardLevelLabel.visible ? 26 : 0
            spacing: 28

            MissionLabel { id: missionLabel }
            MissionLabel { id: hardLevelLabel; visible: frame.hard; tag: "HARD LEVEL"; tagTone: Theme.purple }
        }
        // Without a row to choose from, as when it could not be offered, there is nothing to select.
        InkLabel { width: frame.innerWidth; size: 56; text: "Select boosters"; visible: upperBoosters.children.length > 0 }
        Row { id: upperBoosters; anchors.horizontalCenter: parent.horizontalCenter }
        Row { id: lowerBoosters; anchors.horizontalCenter: parent.horizontalCenter; visible: false }
        Button {
            id: playButton

            anchors.horizontalCenter: parent.horizontalCenter
            text: "Play"
        }
    }
}

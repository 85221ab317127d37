import QtQuick
import "Parts"

Tutorial {
    readonly property Item background: background
    readonly property Item goalBackground: goalBackground

    view: "LoyaltyTutorialView"
    teacher.text: "Get loyalty points\nby serving the dishes fast."
    teacher.roomy: true
    drop: 210

    Spotlight { id: goalBackground; x: 60; y: 70; width: 270; height: 100 }
    Spotlight { id: background; x: 440; y: 440; width: 340; height: 60 }
}

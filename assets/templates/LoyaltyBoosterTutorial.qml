import QtQuick
import "Parts"

BoosterTutorial {
    readonly property Item background: background

    view: "LoyaltyBoosterTutorialView"
    booster: "boosters/max-loyalty"
    teacher.text: "You can use booster to\nmaximize loyalty points any time."

    Spotlight { id: background; x: 440; y: 440; width: 340; height: 60 }
}

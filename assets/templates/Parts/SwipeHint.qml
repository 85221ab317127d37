import QtQuick
import Engine

// The chef remarks on a swipe, from above the recipe. The deck's next card is covered meanwhile.
Tutorial {
    id: hint

    readonly property Item shirtCard: shirtCard

    Picture {
        id: shirtCard

        x: 340
        y: 900
        width: 460
        source: "cards/back"
    }
}

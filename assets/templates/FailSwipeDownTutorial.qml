import QtQuick
import "Parts"

WrongSwipeHint {
    id: hint

    readonly property Item swipeDownSpawnPos: swipeDownSpawnPos

    view: "FailSwipeDownView"

    Item { id: swipeDownSpawnPos; x: 900; y: hint.height - 400 }
}

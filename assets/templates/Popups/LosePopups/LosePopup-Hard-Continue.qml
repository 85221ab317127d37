import "Parts"

LosePopup { hard: true }

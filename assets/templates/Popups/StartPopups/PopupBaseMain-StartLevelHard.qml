import "Parts"

StartPopup { hard: true }

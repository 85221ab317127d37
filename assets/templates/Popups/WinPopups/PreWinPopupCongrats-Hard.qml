import "Parts"

PreWinPopup { hard: true }

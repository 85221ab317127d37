import "Parts"

WinPopup { hard: true }

import "Parts"

WinPopup {}

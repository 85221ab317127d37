import "Parts"

LosePopup {}

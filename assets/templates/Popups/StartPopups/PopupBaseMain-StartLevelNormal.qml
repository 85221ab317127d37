import "Parts"

StartPopup {}

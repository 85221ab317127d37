import "Parts"

PreWinPopup {}

import "Parts"

GoalHintPopup {}

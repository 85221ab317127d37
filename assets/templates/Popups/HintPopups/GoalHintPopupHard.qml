import "Parts"

GoalHintPopup { hard: true }

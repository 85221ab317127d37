import "../Parts"

Hint {
    goalType: Hint.HeartsGoal
    picture: "icons/heart"
    text: "Win hearts"
}

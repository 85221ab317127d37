import "../Parts"

Hint {
    goalType: Hint.MoneyGoal
    picture: "icons/coin"
    text: "Earn coins"
}

import "../Parts"

Hint {
    goalType: Hint.NoFailedChoosesLimit
    picture: "icons/limit-no-fail"
    caption: "Miss no order"
}

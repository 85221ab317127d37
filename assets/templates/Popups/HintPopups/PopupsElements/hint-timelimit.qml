import "../Parts"

Hint {
    goalType: Hint.TimeLimit
    picture: "icons/clock"
    text: "01:30"
    caption: "to finish"
}

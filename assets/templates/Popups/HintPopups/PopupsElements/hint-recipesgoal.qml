import "../Parts"

Hint {
    goalType: Hint.RecipesGoal
    picture: "icons/dish"
    text: "Serve dishes"
}

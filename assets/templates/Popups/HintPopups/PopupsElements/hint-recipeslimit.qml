import "../Parts"

Hint {
    goalType: Hint.RecipesLimit
    picture: "icons/limit-recipes"
    text: "12"
    caption: "orders only"
}

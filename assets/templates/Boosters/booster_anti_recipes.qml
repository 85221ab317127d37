import "Parts"

BoosterButton {
    picture: "boosters/anti-recipes"
    title: "Clear orders"
    description: "Clears away the clouds and secrets that hide your orders."
}

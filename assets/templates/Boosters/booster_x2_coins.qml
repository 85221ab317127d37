import "Parts"

BoosterButton {
    picture: "boosters/x2-coins"
    title: "Double coins"
    description: "Doubles the coins that you win in a level."
}

import "Parts"

BoosterButton {
    picture: "boosters/fail-shield"
    title: "Shield"
    description: "Forgives your first mistake in a level."
}

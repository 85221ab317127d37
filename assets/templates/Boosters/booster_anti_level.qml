import "Parts"

BoosterButton {
    picture: "boosters/anti-level"
    title: "Bomb squad"
    description: "Defuses the bombs before they get in your way."
}

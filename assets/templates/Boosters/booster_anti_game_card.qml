import "Parts"

BoosterButton {
    picture: "boosters/anti-game-card"
    title: "Card cleaner"
    description: "Clears ice, chains, spills and zips off your cards."
}

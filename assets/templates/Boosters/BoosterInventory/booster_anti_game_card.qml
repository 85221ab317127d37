import "../Parts"

BoosterStock { picture: "boosters/anti-game-card" }

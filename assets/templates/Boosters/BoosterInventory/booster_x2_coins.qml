import "../Parts"

BoosterStock { picture: "boosters/x2-coins" }

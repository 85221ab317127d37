import "../Parts"

BoosterStock { picture: "boosters/fail-shield" }

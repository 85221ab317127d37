import "../Parts"

BoosterStock { picture: "boosters/anti-level" }

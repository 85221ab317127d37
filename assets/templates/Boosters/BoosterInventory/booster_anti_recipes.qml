import "../Parts"

BoosterStock { picture: "boosters/anti-recipes" }

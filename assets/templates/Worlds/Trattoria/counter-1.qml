import "../Parts"

Furniture { source: "worlds/trattoria/counter-1" }

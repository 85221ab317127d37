import "../Parts"

Furniture { source: "worlds/trattoria/counter-2" }

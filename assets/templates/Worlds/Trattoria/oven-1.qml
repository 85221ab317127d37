import "../Parts"

Furniture { source: "worlds/trattoria/oven-1" }

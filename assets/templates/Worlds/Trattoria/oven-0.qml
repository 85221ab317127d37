import "../Parts"

Furniture { source: "worlds/trattoria/oven-0" }

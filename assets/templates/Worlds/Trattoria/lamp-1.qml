import "../Parts"

Furniture { source: "worlds/trattoria/lamp-1" }

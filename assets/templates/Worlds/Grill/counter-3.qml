import "../Parts"

Furniture { source: "worlds/grill/counter-3" }

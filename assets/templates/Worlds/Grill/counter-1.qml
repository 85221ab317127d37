import "../Parts"

Furniture { source: "worlds/grill/counter-1" }

import "../Parts"

Furniture { source: "worlds/grill/grill-3" }

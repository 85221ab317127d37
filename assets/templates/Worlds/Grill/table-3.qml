import "../Parts"

Furniture { source: "worlds/grill/table-3" }

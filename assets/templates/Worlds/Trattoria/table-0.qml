import "../Parts"

Furniture { source: "worlds/trattoria/table-0" }

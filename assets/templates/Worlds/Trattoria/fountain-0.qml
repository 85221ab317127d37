import "../Parts"

Furniture { source: "worlds/trattoria/fountain-0" }

import "../Parts"

Furniture { source: "worlds/sushi/counter-1" }

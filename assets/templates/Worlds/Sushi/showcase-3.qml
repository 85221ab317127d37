import "../Parts"

Furniture { source: "worlds/sushi/showcase-3" }

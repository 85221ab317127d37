import "../Parts"

Furniture { source: "worlds/sushi/lantern-1" }

import "../Parts"

Furniture { source: "worlds/sushi/bonsai-0" }

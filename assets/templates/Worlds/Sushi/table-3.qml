import "../Parts"

Furniture { source: "worlds/sushi/table-3" }

import "../Parts"

Furniture {
    source: "worlds/sushi/table-3"

    Glint { x: 102; y: 201 }
}

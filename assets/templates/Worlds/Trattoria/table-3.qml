import "../Parts"

Furniture {
    source: "worlds/trattoria/table-3"

    Glint { x: 102; y: 201 }
}

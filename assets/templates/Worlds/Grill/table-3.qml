import "../Parts"

Furniture {
    source: "worlds/grill/table-3"

    Glint { x: 102; y: 201 }
}

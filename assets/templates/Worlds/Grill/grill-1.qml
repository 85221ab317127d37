import "../Parts"

Furniture {
    source: "worlds/grill/grill-1"

    Wisps { x: 172; y: 215 }
}

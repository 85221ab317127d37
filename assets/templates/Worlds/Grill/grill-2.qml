import "../Parts"

Furniture {
    source: "worlds/grill/grill-2"

    Wisps { x: 172; y: 215 }
}

import "../Parts"

Furniture {
    source: "worlds/grill/counter-3"

    Glint { x: 184; y: 226 }
}

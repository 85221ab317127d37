import "../Parts"

Furniture {
    source: "worlds/trattoria/counter-3"

    Glint { x: 184; y: 226 }
}

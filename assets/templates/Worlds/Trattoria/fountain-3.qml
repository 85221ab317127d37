import "../Parts"

Furniture {
    source: "worlds/trattoria/fountain-3"

    Glint { x: 95; y: 249 }
}

import "../Parts"

Furniture {
    source: "worlds/trattoria/lamp-3"

    Glint { x: 143; y: 190 }
}

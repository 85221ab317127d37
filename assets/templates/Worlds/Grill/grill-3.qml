import "../Parts"

Furniture {
    source: "worlds/grill/grill-3"

    Wisps { x: 70; y: 38 }
    Wisps { x: 272; y: 38 }
    Glint { x: 116; y: 267 }
}

import "../Parts"

Furniture {
    source: "worlds/sushi/showcase-3"

    Glint { x: 112; y: 238 }
}

import "../Parts"

Furniture {
    source: "worlds/sushi/counter-3"

    Glint { x: 184; y: 226 }
}

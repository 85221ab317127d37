import "../Parts"

Furniture {
    source: "worlds/sushi/lantern-3"

    Glint { x: 133; y: 191 }
}

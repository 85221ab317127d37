import "../Parts"

Furniture {
    source: "worlds/sushi/table-2"

    Wisps { x: 135; y: 180; sparkSize: 46; reach: 90 }
}

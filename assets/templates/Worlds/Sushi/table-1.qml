import "../Parts"

Furniture {
    source: "worlds/sushi/table-1"

    Wisps { x: 165; y: 180; sparkSize: 46; reach: 90 }
}

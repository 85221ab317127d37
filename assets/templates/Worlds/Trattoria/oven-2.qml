import "../Parts"

Furniture {
    source: "worlds/trattoria/oven-2"

    Wisps { x: 169; y: 560; pictures: ["icons/spark"]; tints: ["#c0f5a623"]; sparkSize: 38; reach: 90; duration: 1.4 }
}

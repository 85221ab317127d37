import "../Parts"

Furniture {
    source: "worlds/grill/jukebox-2"

    Wisps { x: 135; y: 100; pictures: ["icons/music"]; tints: ["#a03cc4bd", "#a0ff7a5c"]; count: 2; sparkSize: 54; spread: 90 }
}

import "../Parts"

Furniture {
    source: "worlds/grill/jukebox-3"

    Wisps { x: 135; y: 80; pictures: ["icons/music"]; tints: ["#a03cc4bd", "#a0ff7a5c"]; count: 2; sparkSize: 54; spread: 90 }
    Glint { x: 92; y: 246 }
}

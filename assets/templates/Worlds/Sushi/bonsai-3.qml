import "../Parts"

Furniture {
    source: "worlds/sushi/bonsai-3"

    Wisps { x: 140; y: 170; pictures: ["icons/heart"]; tints: ["#e0ffb7d0"]; sparkSize: 24; direction: 250; spread: 140; fall: 190; duration: 4 }
    Glint { x: 95; y: 249 }
}

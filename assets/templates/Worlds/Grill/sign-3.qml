import "../Parts"

Furniture {
    source: "worlds/grill/sign-3"

    Glint { x: 184; y: 190 }
}

import "../Parts"

Furniture { source: "worlds/grill/sign-1" }

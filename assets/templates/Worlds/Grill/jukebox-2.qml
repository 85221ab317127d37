import "../Parts"

Furniture { source: "worlds/grill/jukebox-2" }
